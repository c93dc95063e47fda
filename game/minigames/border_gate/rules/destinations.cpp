/*
 * Carries out a verdict at either destination: compares it with the soul's nature, pays or buzzes,
 * shows the mark, and after a short pause tells the soul to rise or fall. The soul's own routine
 * then moves it and, on the way down, calls back to open and close the gate.
 */
#include "game/minigames/border_gate/rules/destinations.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"

namespace game::border_gate {
namespace {

/// How long the mark shows before the soul moves.
constexpr float kMarkSeconds = 0.3f;

}  // namespace

// The soul is kept in a member because the routine needs it again after the pause.
void HeavenController::SendCharacter(BorderHeavenCharacter& soul)
{
    _currentCharacter = soul;
    StartRoutine(*this, soul.IsHeavenCharacter ? Send_True() : Send_Wrong());
}

engine::Routine HeavenController::Send_True()
{
    Controller->ScoreHeaven(BorderHeavenController::kPay);
    Controller->ShowMark(true);
    co_await engine::Seconds(kMarkSeconds);
    _currentCharacter->Rise(true);
}

// A wrong verdict pays nothing, but the soul still goes where it was sent; the queue would
// otherwise wait forever for it to leave.
engine::Routine HeavenController::Send_Wrong()
{
    VibrationManager::Vibrate(HapticPreset::Failure);
    Controller->ShowMark(false);
    co_await engine::Seconds(kMarkSeconds);
    _currentCharacter->Rise(false);
}

// The test is the reverse of heaven's: a heavenly soul sent here is the mistake.
void HellController::SendCharacter(BorderHeavenCharacter& soul)
{
    _currentCharacter = soul;
    StartRoutine(*this, soul.IsHeavenCharacter ? Send_Wrong() : Send_True());
}

engine::Routine HellController::Send_True()
{
    Controller->ScoreHell(BorderHeavenController::kPay);
    Controller->ShowMark(true);
    co_await engine::Seconds(kMarkSeconds);
    _currentCharacter->Fall(true, *this);
}

engine::Routine HellController::Send_Wrong()
{
    VibrationManager::Vibrate(HapticPreset::Failure);
    Controller->ShowMark(false);
    co_await engine::Seconds(kMarkSeconds);
    _currentCharacter->Fall(false, *this);
}

// Both panels take the same local angle, so any mirroring has to come from how their nodes are
// placed.
void HellController::OpenGate()
{
    engine::Tween::RotateLocalZ(*Panel1, kOpenAngle, kSwingSeconds);
    engine::Tween::RotateLocalZ(*Panel2, kOpenAngle, kSwingSeconds);
    HellFireAnimator->SetTrigger("Disable");
}

void HellController::CloseGate()
{
    engine::Tween::RotateLocalZ(*Panel1, 0, kSwingSeconds);
    engine::Tween::RotateLocalZ(*Panel2, 0, kSwingSeconds);
}

}  // namespace game::border_gate
