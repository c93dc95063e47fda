/*
 * Turns the finger's events into the pusher's velocity and heading. A press records where the
 * finger holds the pusher, drags only store the latest position, and the physics step does the
 * moving through Move and TurnTowards. A release drops the hold, so the next press takes a new
 * one.
 */
#include "game/minigames/coin_push/rules/collector_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "game/face/input_position_util.h"
#include "game/face/vibration_manager.h"

namespace game::coin_push {

using engine::Vec2;
using engine::Vec3;

namespace {

// Squared distance below which the pusher counts as being there. It absorbs the rounding left over
// when a press has just taken its hold.
constexpr float kNoMove = 1e-10f;

float SignOf(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Keeps both horizontal components within the bound, and the direction as it was.
Vec2 Bounded(Vec2 velocity, float bound)
{
    // Scales the other component by the same ratio. With a bound of 20, (30, 40) becomes (15, 20),
    // while (40, 30) first becomes (26.7, 20) and then, by the second check, (20, 15).
    if (std::abs(velocity.y) > bound) {
        velocity = {velocity.x / velocity.y * bound * SignOf(velocity.y), bound * SignOf(velocity.y)};
    }
    if (std::abs(velocity.x) > bound) {
        velocity = {bound * SignOf(velocity.x), velocity.y / velocity.x * bound * SignOf(velocity.x)};
    }
    return velocity;
}

/// How far the finger's own record has moved in this frame; nothing once it is lifted.
Vec2 LiveDelta(int pointerId)
{
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.Id == pointerId) {
            return touch.Delta;
        }
    }
    return Vec2(0);
}

}  // namespace

void CollectorController::OnInitialize()
{
    InputManager->OnSelected.Add(this, &CollectorController::OnObjectSelected);
    InputManager->OnDrag.Add(this, &CollectorController::OnObjectDragged);
    InputManager->OnRelease.Add(this, &CollectorController::OnObjectReleased);
    InputManager->OnObjectEndDrag.Add(this, &CollectorController::OnEndDrag);
    InputManager->OnFirstClick.Add(this, &CollectorController::OnFirstClick);
}

void CollectorController::Dispose()
{
    if (InputManager) {
        InputManager->OnSelected.RemoveAll(this);
        InputManager->OnDrag.RemoveAll(this);
        InputManager->OnRelease.RemoveAll(this);
        InputManager->OnObjectEndDrag.RemoveAll(this);
        InputManager->OnFirstClick.RemoveAll(this);
    }
    // The listener that ends a drag has just been removed, so without this the physics step would
    // go on following the finger.
    _dragging = false;
}

void CollectorController::OnObjectSelected(const engine::PointerEvent& pointer)
{
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    // The first Move after a release only takes the hold: the gap comes out as about zero, so a
    // press alone does not shift the pusher.
    Move(pointer.Position);
}

void CollectorController::OnObjectDragged(const engine::PointerEvent& pointer)
{
    // Set by a drag, not by a press, and the manager's clock waits for it.
    FirstTimeClicked = true;
    _pointerEventData = pointer;
    _pointerPosition = Vec3(pointer.Position, 0);
    _dragging = true;
}

void CollectorController::OnObjectReleased(const engine::PointerEvent& /*pointer*/)
{
    _centerTaken = false;
}

void CollectorController::OnEndDrag(const engine::PointerEvent& /*pointer*/)
{
    _dragging = false;
}

void CollectorController::OnFixedUpdate()
{
    // A finger held still sets no new velocity, even though its drag is not over.
    if (_dragging && glm::length(LiveDelta(_pointerEventData.PointerId)) > 0) {
        Move(Vec2(_pointerPosition));
    }
}

void CollectorController::Move(Vec2 screenPoint)
{
    const Vec3 pointed = InputPositionUtil::ScreenToWorldPosition(screenPoint, *Camera, kDragPlaneY);
    const Vec3 position = Rigidbody->Node().Position();
    if (!_centerTaken) {
        // The distance from pusher to finger is kept through the drag, so the pusher does not jump
        // under the finger. Pressed at x 1 with the pusher at 0.4, it is 0.6; moving the finger to
        // 1.5 then gives a gap of 0.5.
        _posDifference = pointed - position;
        _centerTaken = true;
    }
    const Vec3 gap = pointed - _posDifference - position;
    if (glm::dot(gap, gap) < kNoMove) {
        return;
    }

    constexpr float kStep = engine::Time::kFixedStep;
    // The speed that would close the gap in one step, bounded on the table's plane; y of this pair
    // is the world's z.
    const Vec2 level = Bounded(Vec2(gap.x, gap.z) / kStep, kMaxVelocity);
    Dampening = kDampening;
    // The share of that speed used in one step, between 0 and 1 for a positive dampening, so the
    // pusher trails the finger smoothly.
    const float share = 1 - std::exp(-Dampening * kStep);
    Rigidbody->Velocity = Vec3(level.x, gap.y / kStep, level.y) * share;
    TurnTowards(gap);
}

void CollectorController::TurnTowards(Vec3 direction)
{
    if (direction.x == 0 && direction.z == 0) {
        return;  // straight up or down has no heading
    }
    constexpr float kStep = engine::Time::kFixedStep;
    engine::Node& body = Rigidbody->Node();
    const Vec3 up = body.Up();
    float turn = glm::degrees(std::atan2(up.x, up.z)) - glm::degrees(std::atan2(direction.x, direction.z));
    // Brings the angle into 0 to 360 and then takes the shorter way round: 270 becomes -90.
    turn -= std::floor(turn / 360) * 360;
    if (turn > 180) {
        turn -= 360;
    }
    const float sharpness = RotationDampening >= 0 ? 1 - std::exp(-RotationDampening * kStep) : 1;
    // Keeps only the heading, so a gap with some height in it cannot tilt the pusher.
    const engine::Quat target = engine::FromEuler({0, engine::ToEuler(engine::LookRotation(direction)).y, 0});
    const float share = std::min(std::abs(turn / kStep * sharpness) * kStep, 1.0f);
    body.SetRotation(engine::Slerp(body.Rotation(), target, share));
}

}  // namespace game::coin_push
