/*
 * Lets a finger carry a fruit, and settles where it goes once let go. Picking it up takes it out
 * of the physics and sets a target, which dragging moves; each update then eases the fruit towards
 * it. On release the fruit returns to the physics and is either handed to the listeners of
 * `Released`, left on the truck's bed with a soft spin, or flown home.
 */
#include "game/minigames/matching_crates/rules/moveable_object.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "game/art/effects/effects.h"
#include "game/face/input_position_util.h"
#include "game/face/vibration_manager.h"

namespace game::matching_crates {
namespace {

using engine::Vec3;

constexpr float kTurnSeconds = 0.5f;
constexpr float kFlightSeconds = 0.3f;
/// A fruit swells for a moment as it is picked up.
constexpr float kPickSwell = 1.18f;
constexpr float kPickSeconds = 0.08f;
constexpr float kPuffScale = 0.5f;

// Boxes overlap only if they do so on all three axes. Touching counts: 0 to 1 and 1 to 2 overlap
// at 1.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

}  // namespace

void MoveableObject::OnObjectSelected(const engine::PointerEvent& pointer)
{
    if (IgnoresTouches()) {
        return;
    }
    VibrationManager::Vibrate();
    // The finger's point is taken at the carrying height, so the fruit rises to it as it follows.
    _targetMovementPosition = InputPositionUtil::ScreenToWorldPosition(pointer.Position, *_camera, _positionY);
    _movingByUser = true;
    Node().SetLayer(kCarriedLayer);
    // While it is carried, only `OnUpdate` may move the fruit; gravity and collisions would pull
    // against it.
    Rigidbody->IsKinematic = true;
    _rotateTweenWrapper.Cancel();
    _rotateTweenWrapper = engine::Tween::Rotate(Node(), _correctRotation, kTurnSeconds);
    // From its own size every time, however quickly it is picked up again.
    _swell.Cancel();
    Node().SetLocalScale(Vec3(1));
    _swell = engine::Tween::Scale(Node(), Vec3(kPickSwell), kPickSeconds).PingPong(1);
}

void MoveableObject::OnObjectDragged(const engine::PointerEvent& pointer)
{
    if (IgnoresTouches()) {
        return;
    }
    // Moves the target only; the fruit itself catches up in `OnUpdate`.
    _targetMovementPosition = InputPositionUtil::ScreenToWorldPosition(pointer.Position, *_camera, _positionY);
}

void MoveableObject::OnUpdate()
{
    if (_movingByUser && !_complete) {
        // `_velocity` carries over from frame to frame, which is what keeps the motion smooth.
        Node().SetPosition(engine::SmoothDamp(Node().Position(), _targetMovementPosition, _velocity, _smoothDampTime,
                                              engine::Time::Delta()));
    }
}

void MoveableObject::OnObjectReleased(const engine::PointerEvent& /*pointer*/)
{
    if (IgnoresTouches()) {
        return;
    }
    _movingByUser = false;
    // Must come before any `Spin`, as torque does not turn a kinematic body.
    Rigidbody->IsKinematic = false;
    // The fruit trails the finger, so what counts is where it has got to, not where the finger was
    // lifted.
    const Vec3 position = Node().Position();
    if (_releaseArea->WorldBounds().Contains(position)) {
        // The fruit is still on the carried layer here; `GoHome` puts it back on the loose one if
        // no crate takes it.
        Released.Raise(*this);
        return;
    }
    Node().SetLayer(kLooseLayer);
    // A fruit that touches the truck's back does not count as lying on the bed, even with its
    // centre inside the area.
    const bool onTheBed = _truckArea->WorldBounds().Contains(position) &&
                          !Overlap(_truckBackCollider->WorldBounds(), _myCollider->WorldBounds());
    if (onTheBed) {
        VibrationManager::Vibrate(HapticPreset::Failure);
        Spin(kSoftSpin);
    } else {
        GoHome();
    }
}

// Only x and z of the point are used: from a height of 1.5, a flight to (0, 0.3, 10) ends at (0,
// 1.5, 10). An earlier flight is cancelled, so two never pull at once.
void MoveableObject::GoToPosition(Vec3 point, engine::Action then)
{
    VibrationManager::Vibrate();
    _moveTweenWrapper.Cancel();
    _moveTweenWrapper = engine::Tween::Move(Node(), {point.x, Node().Position().y, point.z}, kFlightSeconds)
                            .Eased(engine::Ease::OutQuad)
                            .OnComplete(std::move(then));
}

void MoveableObject::GoHome()
{
    Node().SetLayer(kLooseLayer);
    GoToPosition(_resetPosition, [this] {
        // Hung on the parent, so the puff does not turn with the fruit as it spins.
        art::PlayEffect(*Node().Parent(), art::Effect::Puff, Node().Position(), {.Scale = kPuffScale});
        VibrationManager::Vibrate(HapticPreset::Failure);
        Spin(kSoftSpin);
    });
}

// `strength` is a limit, not an amount: each axis draws its own value between minus and plus it,
// so the spin differs each time and may be slight.
void MoveableObject::Spin(int strength)
{
    engine::RandomGenerator& random = engine::Random();
    const Vec3 torque(static_cast<float>(random.Range(-strength, strength)),
                      static_cast<float>(random.Range(-strength, strength)),
                      static_cast<float>(random.Range(-strength, strength)));
    Rigidbody->AddTorque(torque);
}

}  // namespace game::matching_crates
