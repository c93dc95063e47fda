/*
 * Keeps the counts of a round and chooses what follows a throw. Input events go to the thrower;
 * results come back as score changes and a call to ConditionControl, which counts the throw and
 * starts the delayed outcome. A hit has to be added through GetScore before the outcome is chosen,
 * because IsWon reads that counter.
 */
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/throw_halo/rules/gameplay_controller.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"

namespace game::throw_halo {
namespace {

constexpr int kHitReward = 50;
constexpr int kMissCost = 20;
constexpr float kSecondsBeforeOutcome = 1;
constexpr float kSecondsBeforeNextHalo = 0.05f;

}  // namespace

void ThrowHaloController::Init(int characterCount)
{
    SuccessThrowTarget = characterCount;
    Control_Activate();
}

void ThrowHaloController::Control_Activate()
{
    // InputHandler and ThrowController must both be set before this, and so before Init.
    // Control_DeActivate takes off the same three bindings.
    InputHandler->PointerDowned.Add(ThrowController.Get(), &ThrowHaloThrowController::OnPointerDown);
    InputHandler->PointerUpped.Add(ThrowController.Get(), &ThrowHaloThrowController::OnPointerUp);
    InputHandler->PointerDragged.Add(ThrowController.Get(), &ThrowHaloThrowController::OnDrag);
}

void ThrowHaloController::Control_DeActivate()
{
    InputHandler->PointerDowned.RemoveAll(ThrowController.Get());
    InputHandler->PointerUpped.RemoveAll(ThrowController.Get());
    InputHandler->PointerDragged.RemoveAll(ThrowController.Get());
}

void ThrowHaloController::GetScore()
{
    Manager->GainScore(kHitReward);
    ++SuccessThrowCounter;
}

void ThrowHaloController::LoseScore()
{
    VibrationManager::Vibrate(HapticPreset::Warning);
    Manager->GainScore(-kMissCost);
}

void ThrowHaloController::ConditionControl(bool isHit)
{
    // Counted first, so that HasHalosLeft already includes this throw: with three halos, the third
    // makes 3 < 3 false.
    ++ThrowCounter;
    StartRoutine(*this, ConditionControlLate());
    ThrowDecided.Raise(isHit);
}

engine::Routine ThrowHaloController::ConditionControlLate()
{
    // The win is tested before the halos, so a last halo that blesses the last soul wins and does
    // not end in the popup.
    if (IsWon()) {
        co_await engine::Seconds(kSecondsBeforeOutcome);
        Manager->FinishMiniGame(true);
    } else if (HasHalosLeft()) {
        // A much shorter wait than before an outcome, as play goes on.
        co_await engine::Seconds(kSecondsBeforeNextHalo);
        GamePlay->MoveObjectToThrows();
    } else {
        co_await engine::Seconds(kSecondsBeforeOutcome);
        IsGameOver = true;
        VibrationManager::Vibrate(HapticPreset::Failure);
        Manager->OpenRewardedPopup();
    }
}

}  // namespace game::throw_halo
