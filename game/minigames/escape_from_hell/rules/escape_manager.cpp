/*
 * Runs one attempt, from placing the chosen variant to its outcome. The thief calls in twice over:
 * BeginStep when a hop starts, which names the rock ahead and sends the camera after him, and
 * OnFlameTouched when he burns. A win is found by CheckProgress once the camera has arrived. Both
 * ends go through _isDecided, so the one that comes second does nothing.
 */
#include "game/minigames/escape_from_hell/rules/escape_manager.h"

#include "game/face/second_chance.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::escape_from_hell {
namespace {

using engine::Tween;

constexpr int kReward = 100;

// In seconds.
constexpr float kTutorialDelay = 2;
constexpr float kCameraDelay = 0.4f;
constexpr float kCameraMove = 0.4f;
constexpr float kCelebration = 2;
constexpr float kPopupDelay = 1.5f;
constexpr float kNoThanksDelay = 1;

}  // namespace

void EscapeFromHellMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = this;
    _currentLevel = engine::Instantiate(VariantOf(LevelsList, miniGameLevelIndex), Node(), "Level");
    _cameraZ = CameraContainer->Position().z;
    _thief = _currentLevel->Thief;
    _thief->Initialize();
    for (const auto& rock : _currentLevel->RocksList) {
        rock->StartFlameLoop();
    }
    AddSecondChance(*this, {.Placement = "EscapeFromHellRewarded", .NoThanksDelay = kNoThanksDelay});
}

void EscapeFromHellMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    Tutorial->StartTutorial(kTutorialDelay);
}

float EscapeFromHellMiniGameManager::BeginStep()
{
    Tutorial->EndTutorial();
    // Until it is raised below, the step count is the index of the rock ahead. at() would throw on
    // a hop past the last rock; setting GameCompleted as the last hop starts prevents that, since
    // the thief then ignores taps.
    const float rockZ = _currentLevel->RocksList.at(_currentStep)->Node().Position().z;
    const bool isLastStep = ++_currentStep == _currentLevel->RocksList.size();
    _thief->GameCompleted = isLastStep;

    // Measured from where the camera is bound, not from where it is, or quick hops would leave it ever further behind.
    _cameraZ += rockZ - _thief->Node().Position().z;
    // The win waits for this move: 0.4 s of delay and 0.4 s of travel, against 0.6 s for the hop.
    // So a flame can still catch the thief just after he has landed on the last rock.
    Tween::MoveZ(*CameraContainer, _cameraZ, kCameraMove)
        .Delayed(kCameraDelay)
        .Eased(engine::Ease::InOutSine)
        .OnComplete([this, isLastStep] { CheckProgress(isLastStep); });
    return rockZ;
}

void EscapeFromHellMiniGameManager::CheckProgress(bool isLastStep)
{
    if (_isDecided) {
        return;
    }
    if (!isLastStep) {
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        return;
    }
    _isDecided = true;
    VibrationManager::Vibrate(HapticPreset::Success);
    GainSecondaryScore(kReward);
    _thief->Succeed();
    Tween::After(Node(), kCelebration, [this] { FinishMiniGame(true); });
    Decided.Raise(true);
}

void EscapeFromHellMiniGameManager::OnFlameTouched()
{
    if (std::exchange(_isDecided, true)) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::Failure);
    _thief->Fail();
    Tween::After(Node(), kPopupDelay, [this] { OpenRewardedPopup(); });
    Decided.Raise(false);
}

}  // namespace game::escape_from_hell
