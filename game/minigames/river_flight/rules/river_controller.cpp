/*
 * Leads a flight from the waiting tutorial to a win or a crash. Init spawns the level variant and
 * loops the tutorial until the first press, which starts the flight. From then on the triggers
 * report pickups, crashes and the finish here, and both endings go through Halt.
 */
#include "game/minigames/river_flight/rules/river_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::river_flight {
namespace {

using engine::Tween;

constexpr int kPickupPay = 20;

constexpr float kTutorialDelay = 0.5f;
constexpr float kTutorialPeriod = 4;
constexpr float kPauseBeforeHand = 0.1f;
constexpr float kHandSeconds = 1.1f;

constexpr float kSecondsBeforeSecondChance = 1.5f;
constexpr float kShakeDegrees = 2;
constexpr float kShakePeriod = 0.42f;
constexpr float kShakeSeconds = 1.6f;

}  // namespace

void RiverController::Init(int levelIndex)
{
    _currentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    PlayerCharacter->SetSpeedDefault(_currentLevel->PlayerSpeed);
    ShowTutorial();
    InputHandler->PointerDownInput.Add(this, &RiverController::StartTheGame);
}

void RiverController::GetScore()
{
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    PlayerCharacter->SpeedUpCounterRise();
    // The counter rises first, so with a ScoreMod of 5 the pickups 5, 10 and 15 pay and the first
    // does not.
    if (++_scoreCounter % std::max(_currentLevel->ScoreMod, 1) != 0) {
        return;
    }
    // Each river pays the other side's money.
    if (Manager->IsHeavenGame()) {
        Manager->GainSecondaryScore(kPickupPay, FeedbackType::SmallFeedback);
    } else {
        Manager->GainScore(kPickupPay, FeedbackType::SmallFeedback);
    }
}

void RiverController::Fail()
{
    StartRoutine(*this, FailSequence());
}

void RiverController::Finish()
{
    VibrationManager::Vibrate(HapticPreset::Success);
    Halt();
    Manager->FinishMiniGame(true);
}

void RiverController::ShowTutorial()
{
    // One round takes 2 * (0.1 + 1.1) = 2.4 seconds, which fits in the period of 4, so rounds do
    // not overlap.
    _tutorialLoop =
        Tween::Repeat(Node(), kTutorialDelay, kTutorialPeriod, [this] { StartRoutine(*this, TutorialPhase()); });
}

engine::Routine RiverController::TutorialPhase()
{
    for (int phase = 0; phase < 2; ++phase) {
        co_await engine::Seconds(kPauseBeforeHand);
        EasyTutorialHandler->ShowTutorial(phase, 0);
        co_await engine::Seconds(kHandSeconds);
        EasyTutorialHandler->Finish();
    }
}

void RiverController::StartTheGame()
{
    CloseTutorial();
    // Later presses merely steer. Left subscribed, they would call Move again and put the wings
    // back to their idle speed.
    InputHandler->PointerDownInput.Remove(this, &RiverController::StartTheGame);
    PlayerCharacter->Move();
    RiverAnimator->Speed = RiverSpeedInFlight;
}

void RiverController::Halt()
{
    PlayerCharacter->Stop();
    RiverAnimator->Speed = 1;
}

engine::Routine RiverController::FailSequence()
{
    VibrationManager::Vibrate(HapticPreset::Failure);
    CameraShake();
    Halt();
    PlayerCharacter->FailAnim();
    // Leaves time for the fall into the water, which takes 0.7 seconds, before the popup opens.
    co_await engine::Seconds(kSecondsBeforeSecondChance);
    Manager->OpenRewardedPopup();
}

void RiverController::CameraShake()
{
    engine::Node& camera = Camera->Node();
    // The rocking loops without end, and the second tween wears its angle down from 2 degrees to 0
    // within 1.6 seconds, which stills it.
    const Tween rocking =
        Tween::RotateAroundLocal(camera, engine::kRight, kShakeDegrees, kShakePeriod).Eased(engine::Ease::Shake).Loop();
    Tween::Value(camera, kShakeDegrees, 0.0f, kShakeSeconds, [rocking](float degrees) {
        rocking.Retarget(engine::Vec3(degrees));
    }).Eased(engine::Ease::OutQuad);
}

}  // namespace game::river_flight
