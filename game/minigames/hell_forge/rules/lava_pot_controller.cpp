/*
 * Turns the finger's press and release into tilting, pouring and upright pot, and starts the
 * forging once the checker reports a full mould. BeforeMove watches for that moment and calls
 * Forge once; the animation then ends the stream through StopEmitting.
 */
#include "game/minigames/hell_forge/rules/lava_pot_controller.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace game::hell_forge {

void LavaPotController::OnStart()
{
    PotMover::OnStart();
    // Fixed at the start, so the pot glides to the same spot wherever it was steered.
    _finishGamePosition = Node().Position() + kFinishGlide;
}

engine::Vec3 LavaPotController::TargetFor(engine::Vec2 ratio) const
{
    return {Between(MinX, MaxX, ratio.x), Node().Position().y, Between(MinZ, MaxZ, ratio.y)};
}

void LavaPotController::OnObjectSelected()
{
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    // A repeat left running would buzz alongside the new one.
    _vibration.Cancel();
    _vibration = engine::Tween::Repeat(Node(), 0, kVibrationPeriod, [this] { VibrateLava(); });
    _isReleasedFinger = false;
    // A finger lifted before the pot is tilted cancels this with the tilt, so that the stream never starts.
    TiltTo(kPourTilt, kTiltSeconds).OnComplete([this] {
        Indicator->SetActive(true);
        Checker->Collider->SetEnabled(true);
        Emitter->Speed = kEmissionSpeed;
    });
}

void LavaPotController::OnObjectReleased()
{
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    _vibration.Cancel();
    _isReleasedFinger = true;
    Emitter->Speed = 0;
    Indicator->SetActive(false);
    Checker->Collider->SetEnabled(false);
    // Cleared by hand, so that the count does not hang on an exit event from the disabled trigger.
    Checker->IsTimerOn = false;
    TiltTo(0, kUprightSeconds);
}

void LavaPotController::BeforeMove()
{
    if (!Checker->ForgeDone || _isGameFinished) {
        return;
    }
    // Lifting the finger forges at once; a finger kept down may pour on for two seconds first.
    if (_isReleasedFinger || _timer > kPourOnSeconds) {
        Forge();
        return;
    }
    _timer += engine::Time::Delta();
}

void LavaPotController::Forge()
{
    _vibration.Cancel();
    Indicator->SetActive(false);
    Emitter->Speed = 0;
    Camera->EnableAnimator();
    Checker->Animator->SetEnabled(true);
    _isGameFinished = true;
    TiltTo(0, kForgeUprightSeconds);
    GlideAway(_finishGamePosition, kFinishSmoothTime);
}

void LavaPotController::StopEmitting()
{
    Emitter->SetEnabled(false);
}

void LavaPotController::VibrateLava()
{
    VibrationManager::Vibrate(HapticPreset::Success);
}

engine::Tween LavaPotController::TiltTo(float degrees, float seconds)
{
    // Two tilts at once would pull the same angle two ways. The new tween is also returned, so
    // that the caller can chain its completion.
    _tilt.Cancel();
    const engine::Tween tilt = engine::Tween::RotateLocalZ(Node(), degrees, seconds);
    _tilt = tilt;
    return tilt;
}

}  // namespace game::hell_forge
