/*
 * Handles taps on one pipe piece. Initialize records the solved angle, SetShuffledEuler may then
 * turn the piece a quarter back, and each tap ends in Turn or Shake depending on IsAngleCorrect.
 * Both block further taps until their tween completes, and a finished turn has the manager check
 * the whole board.
 */
#include "game/minigames/lava_pipes/rules/pipe_cell_behaviour.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/lava_pipes/rules/pipe_network.h"
#include "game/minigames/lava_pipes/rules/water_pipe_minigame_manager.h"

namespace game::lava_pipes {

namespace {
constexpr int kHalfTurn = 180;
}  // namespace

void PipeCellBehaviour::Initialize()
{
    SetPipe(true);
    IsShuffled = false;
    CurrentEulerZ = ReadAngle(Node().LocalEuler().z);
    TargetEulerZ = CurrentEulerZ;
    _tapOk = true;
    CheckTheAngle();
}

void PipeCellBehaviour::SetPipe(bool isLocked)
{
    DarkPipe->SetActive(isLocked);
    LightPipe->SetActive(!isLocked);
}

void PipeCellBehaviour::CheckTheAngle()
{
    const int apart = std::abs(CurrentEulerZ - TargetEulerZ);
    // A straight piece solved at 0 is also right at 180; a bend there is not.
    IsAngleCorrect = apart == 0 || (ModularValue == kHalfTurn && apart == kHalfTurn);
    SetPipe(IsAngleCorrect);
}

void PipeCellBehaviour::SetShuffledEuler()
{
    SetPipe(false);
    IsShuffled = true;
    // From 0 this gives -90, which the node takes as it is and ReadAngle then stores as 270.
    CurrentEulerZ -= static_cast<int>(kQuarterTurn);
    Node().SetLocalEuler({0, 0, static_cast<float>(CurrentEulerZ)});
    CurrentEulerZ = ReadAngle(static_cast<float>(CurrentEulerZ));
    CheckTheAngle();
}

void PipeCellBehaviour::TurnCell()
{
    if (Manager->IsLevelComplete()) {
        return;
    }
    if (IsAngleCorrect) {
        Shake();
    } else {
        Turn();
    }
}

void PipeCellBehaviour::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    // TurnCell does not look at _tapOk itself, so a direct caller has TapOk() to ask.
    if (_tapOk) {
        TurnCell();
    }
}

void PipeCellBehaviour::InitOnActivate()
{
    throw std::logic_error("A pipe piece is not activated as a controller");
}

void PipeCellBehaviour::Shake()
{
    _tapOk = false;
    _targetEuler = Node().LocalEuler();
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    Shaking.Raise();
    engine::Tween::RotateLocal(Node(), _targetEuler + engine::Vec3(0, 0, kShakeDegrees), kRotateTime)
        .Eased(engine::Ease::Shake)
        .OnComplete([this] {
            Node().SetLocalEuler(_targetEuler);
            _tapOk = true;
        });
}

void PipeCellBehaviour::Turn()
{
    Manager->HideTutorial();
    // A tap during the turn would take a half-turned angle as its start.
    _tapOk = false;
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    _targetEuler = Node().LocalEuler() + engine::Vec3(0, 0, kQuarterTurn);
    Turning.Raise();
    engine::Tween::RotateLocal(Node(), _targetEuler, kRotateTime).OnComplete([this] {
        CurrentEulerZ = ReadAngle(Node().LocalEuler().z);
        VibrationManager::Vibrate(HapticPreset::Success);
        // Must come before the manager's check, so that IsAngleCorrect already holds for the new
        // angle.
        CheckTheAngle();
        Turned.Raise();
        Manager->CheckIfLevelCompleted();
        _tapOk = true;
    });
}

}  // namespace game::lava_pipes
