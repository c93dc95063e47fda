/*
 * Turns taps into hops. A tap at rest starts a hop, a tap during one hurries it, and Land makes
 * him ready again. The manager supplies each goal and sets GameCompleted on the last hop, which
 * therefore cannot be hurried.
 */
#include "game/minigames/escape_from_hell/rules/thief.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/escape_from_hell/rules/escape_manager.h"

namespace game::escape_from_hell {
namespace {

using engine::Tween;

constexpr float kHurry = 2;

}  // namespace

void ThiefBehaviour::Initialize()
{
    Input->PointerDowned.Add(this, &ThiefBehaviour::OnPointerDown);
}

void ThiefBehaviour::Fail()
{
    GameCompleted = true;
    ThiefAnimator->SetTrigger("Fail");
}

void ThiefBehaviour::OnTriggerEnter(engine::Collider& /*flame*/)
{
    Manager->OnFlameTouched();
}

void ThiefBehaviour::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    if (!GameCompleted && _clickEnabled) {
        _isMoving ? Hurry() : Hop();
    }
}

void ThiefBehaviour::Hop()
{
    _isMoving = true;
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    // The cast cuts off the fraction, so 1.7 gives "Move1" and the top value 2.9 gives "Move2".
    ThiefAnimator->SetTrigger("Move" + std::to_string(static_cast<int>(engine::Random().Range(1.0f, 2.9f))));
    _nextStepZ = Manager->BeginStep();
    _moveTween = Tween::MoveZ(Node(), _nextStepZ, MoveOneStepTime).Eased(StepCurve).OnComplete([this] { Land(); });
}

void ThiefBehaviour::Hurry()
{
    _moveTween.Cancel();
    _clickEnabled = false;
    ThiefAnimator->Speed = kHurry;
    // With 1.55 units left at a Speed of 5, this takes 0.155 s. A Speed of zero would divide by
    // zero, so he arrives at once.
    const float seconds = Speed > 0 ? std::abs(Node().Position().z - _nextStepZ) / (Speed * kHurry) : 0;
    _moveTween = Tween::MoveZ(Node(), _nextStepZ, seconds).OnComplete([this] { Land(); });
}

void ThiefBehaviour::Land()
{
    ThiefAnimator->Speed = 1;
    _clickEnabled = true;
    _isMoving = false;
}

}  // namespace game::escape_from_hell
