/*
 * Runs a flight from the first press to the landing. Init builds the level, readies the souls and
 * starts a routine that waits for the press; the press sets the flier going and connects dragging
 * to its sideways movement. Finish takes that connection away again, sends the camera to the
 * finish view and starts the stack's closing sequence. The shake and the move to the finish both
 * turn the camera, so each first ends a shake that is still running.
 */
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"

#include "engine/render/camera.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"
#include "game/minigames/soul_transporter/rules/character_behaviour.h"

namespace game::soul_transporter {
namespace {

using engine::Tween;

constexpr int kCoinPay = 10;
constexpr float kTutorialDelay = 2;

constexpr float kShakeDegrees = 2;
constexpr float kShakePeriod = 0.42f;
constexpr int kShakeCycles = 5;
constexpr float kShakeFadeSeconds = 0.5f;
constexpr float kCameraMoveSeconds = 0.3f;

}  // namespace

void CameraController::Shake()
{
    // A hit during a shake starts it again from the camera's rest, rather than rocking on top of the last one.
    StopShake();
    engine::Node& camera = *Camera;
    // Read only after StopShake has put the camera back; read earlier, a half-rocked turn would
    // become the new rest.
    _restRotation = camera.LocalRotation();
    const Tween rocking = Tween::RotateAroundLocal(camera, engine::kRight, kShakeDegrees, kShakePeriod)
                              .Eased(engine::Ease::Shake)
                              .Loop(kShakeCycles);
    _shakeTween = rocking;
    // Draws the rocking's angle down from 2 degrees to 0 in half a second. The loops of 0.42 s run
    // on after that, but turn the camera by nothing.
    _fadeTween = Tween::Value(camera, kShakeDegrees, 0.0f, kShakeFadeSeconds,
                              [this, rocking](float degrees) {
                                  if (Follow) {
                                      rocking.Retarget(engine::Vec3(degrees));
                                  }
                              })
                     .Eased(engine::Ease::OutQuad)
                     .OwnedBy(*this);
}

void CameraController::StopShake()
{
    // The rocking outlasts its fade, so this one test covers both tweens. With no shake running
    // the camera keeps its turn, since _restRotation may be long out of date.
    if (_shakeTween.IsActive()) {
        _shakeTween.Cancel();
        _fadeTween.Cancel();
        Camera->SetLocalRotation(_restRotation);
    }
}

void CameraController::SendCameraTo(const engine::Node& target)
{
    Follow = false;
    StopShake();
    engine::Node& camera = *Camera;
    Tween::Move(camera, target.Position(), kCameraMoveSeconds).Eased(engine::Ease::InOutSine);
    Tween::Rotate(camera, target.Euler(), kCameraMoveSeconds).Eased(engine::Ease::InOutSine);
}

void SoulTransporterController::Init(int levelIndex)
{
    // Comes first: the souls, the speed and the finish view are read from the level, and building
    // it also sets the checker's FinishValue.
    CurrentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    for (const auto& soul : CurrentLevel->Collectables) {
        soul->Init();
    }
    CharacterBehaviour->Init(*this);
    CharacterBehaviour->SetSpeedDefault(CurrentLevel->CharacterSpeed);
    StartRoutine(*this, AwaitFirstPress());
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
    FinishPositionChecker->Init();
}

engine::Routine SoulTransporterController::AwaitFirstPress()
{
    co_await engine::Until([this] { return InputHandler->InteractStart; });
    EasyTutorialHandler->Finish();
    CharacterBehaviour->RunCharacter();
    Control_Start();
    CharacterBehaviour->Movement_Start();
}

void SoulTransporterController::Finish()
{
    // The flag is up before the steps below run, so a call coming back from one of them returns at
    // once.
    if (std::exchange(_isFinished, true)) {
        return;
    }
    FinishPositionChecker->FinishCheck();
    VibrationManager::Vibrate(HapticPreset::Success);
    Control_Stop();
    CharacterBehaviour->Movement_Stop();
    CharacterBehaviour->StopCharacter();
    CameraController->SendCameraTo(*CurrentLevel->CameraFinishPosition);
    // Started, not awaited: Finished goes out without waiting for the closing sequence.
    StartRoutine(*CharacterBehaviour->StackBehaviour, CharacterBehaviour->FinishStack());
    Finished.Raise();
}

void SoulTransporterController::Control_Start()
{
    InputHandler->DragInput.Add(CharacterBehaviour.Get(), &soul_transporter::CharacterBehaviour::MoveCharacter_Sides);
}

void SoulTransporterController::Control_Stop()
{
    // Names the same object and method as Control_Start, which is how the listener is found.
    InputHandler->DragInput.Remove(CharacterBehaviour.Get(),
                                   &soul_transporter::CharacterBehaviour::MoveCharacter_Sides);
}

void SoulTransporterController::OnObjectCollect()
{
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void SoulTransporterController::OnObstacleHit()
{
    CameraController->Shake();
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
}

void SoulTransporterController::OnObstaclePass()
{
    VibrationManager::Vibrate(HapticPreset::Success);
}

void SoulTransporterController::OnScoreCollect()
{
    Manager->GainSecondaryScore(kCoinPay, FeedbackType::SmallAndLargeFeedback);
}

}  // namespace game::soul_transporter
