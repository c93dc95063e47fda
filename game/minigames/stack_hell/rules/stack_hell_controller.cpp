/*
 * Sets up one ride from a level variant and turns what the rider meets into vibration, pay and the
 * ride's end. Init comes first: the level it creates gives the rider its speed, and the first
 * press is tied to StartTheGame. From then on the calls report events, and the two endings, the
 * staircase and the fall, reach Manager after a short delay.
 */
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"
#include "game/minigames/stack_hell/rules/player_behaviour.h"

namespace game::stack_hell {
namespace {

constexpr float kTutorialDelay = 2;
constexpr float kSecondsBeforeSecondChance = 0.5f;
/// How much more than its multiplier the step pays on which the tower runs out.
constexpr int kLastStepFactor = 5;
/// How long the rider celebrates on the top step, and on a lower one.
constexpr float kTopStepSeconds = 2;
constexpr float kLastStepSeconds = 0.5f;

}  // namespace

void StackHellController::Init(int levelIndex)
{
    _currentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    PlayerBehaviour->Init(*this, *InputHandler, *CameraController->SplineFollower, _currentLevel->PlayerSpeed);
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
    InputHandler->PointerDownInput.Add(this, &StackHellController::StartTheGame);
    FinishPositionChecker->Init();
}

void StackHellController::StartTheGame()
{
    // Later presses are for steering, so this runs once for each Init.
    InputHandler->PointerDownInput.Remove(this, &StackHellController::StartTheGame);
    EasyTutorialHandler->Finish();
    PlayerBehaviour->Move();
}

void StackHellController::OnScoreReached()
{
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    Manager->GainSecondaryScore(kGatePay, FeedbackType::SmallFeedback);
}

void StackHellController::OnCollictableBlockReached()
{
    VibrationManager::Vibrate(HapticPreset::Success);
}

void StackHellController::OnObstacleReached()
{
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
}

void StackHellController::OnLavaBlockReached()
{
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
}

void StackHellController::OnFinishReached(int multiplier, bool isComplete, bool isStillStand)
{
    // The step was survived, so the ride goes on and isComplete is not looked at. A step with
    // multiplier 3 pays 4 here, and 15 below if the tower runs out on it.
    if (isStillStand) {
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        Manager->GainSecondaryScore(multiplier + 1, FeedbackType::SmallAndLargeFeedback);
        return;
    }
    VibrationManager::Vibrate(HapticPreset::Success);
    Manager->GainSecondaryScore(multiplier * kLastStepFactor, FeedbackType::SmallAndLargeFeedback);
    PlayerBehaviour->Stop();
    if (isComplete) {
        PlayerBehaviour->Finish();
    }
    // The delayed call keeps its own reference to the manager and does not reach it through this
    // controller.
    const engine::Ref<MiniGameManager> manager = Manager;
    engine::Tween::After(Node(), isComplete ? kTopStepSeconds : kLastStepSeconds,
                         [manager] { manager->FinishMiniGame(true); });
}

void StackHellController::Fail()
{
    VibrationManager::Vibrate(HapticPreset::Failure);
    const engine::Ref<MiniGameManager> manager = Manager;
    // The fall does not finish the mini-game here; it only opens the popup, half a second later.
    engine::Tween::After(Node(), kSecondsBeforeSecondChance, [manager] { manager->OpenRewardedPopup(); });
}

}  // namespace game::stack_hell
