/*
 * Carries a loose piece from the press of a finger into its socket or back to its resting place. A
 * press fixes the piece's offset from the finger and lifts it, drags move a target that the
 * updates smooth towards, and the release decides where it goes. That decision rests on
 * ObjectInPlace, which trigger contacts keep current while the piece is loose. Placed is the
 * shared lock: it is set before either final flight and cleared only when a refused piece is back
 * at rest.
 */
#include "game/minigames/open_the_gate/rules/gate_pieces.h"

#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"

namespace game::open_the_gate {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr float kLiftSeconds = 0.2f;
/// A carried piece stands this much further from the camera than the finger, so that the finger does not hide it.
constexpr float kCarryLead = 0.2f;
// A refused piece hops over its resting place and then comes down: 0.2 + 0.3 = 0.5 seconds in
// which it cannot be taken.
constexpr float kHopSeconds = 0.2f;
constexpr float kLandSeconds = 0.3f;
constexpr float kSeatSeconds = 0.4f;
constexpr float kShakeDegrees = 0.4f;
constexpr float kShakeSeconds = 0.3f;
/// A piece let go this far short of the finger's point first covers the rest of the way.
constexpr float kCaughtUp = 0.1f;
constexpr float kCatchUpSeconds = 0.12f;

}  // namespace

Tween ObjectToFit::SnapObject(Vec3 to, engine::Action completedAction, float seconds)
{
    Tween move = Tween::Move(Node(), to, seconds).Eased(Ease::OutQuart);
    return completedAction ? move.OnComplete(std::move(completedAction)) : move;
}

// Two tweens of equal length run side by side; only the turn carries the action and is handed
// back.
Tween ObjectToFit::SnapObject(const engine::Node& to, engine::Action completedAction, float seconds)
{
    Tween::Move(Node(), to.Position(), seconds).Eased(Ease::OutQuart);
    Tween turn = Tween::Rotate(Node(), to.Euler(), seconds);
    return completedAction ? turn.OnComplete(std::move(completedAction)) : turn;
}

// Contacts are ignored while the piece is locked, so ObjectInPlace keeps the value it had when the
// lock was set. A socket with another id changes nothing: piece 2 brushing socket 1 stays as it
// was.
void ObjectToFit::Track(const engine::Collider& other, bool isInside)
{
    if (Placed) {
        return;
    }
    const auto* slot = other.Node().TryGet<GateLockerTrigger>();
    if (slot != nullptr && slot->TriggerId == TriggerId) {
        ObjectInPlace = isInside;
    }
}

void DragObject::OnStart()
{
    _objectToFit = Node().Get<ObjectToFit>();
    // Measured once from the resting height, before any lift: a piece resting at 0 is carried at
    // 1.85.
    _fixedY = Node().Position().y + kFixedYValue;
    _targetMovementPosition = Node().Position();
    InputManager->ObjectSelected.Add(this, &DragObject::ObjectSelected);
    InputManager->SnapAndDrag.Add(this, &DragObject::SnapAndDrag);
    InputManager->PointerDrag.Add(this, &DragObject::PointerDrag);
    InputManager->ObjectReleased.Add(this, &DragObject::ObjectReleased);
    InputManager->PointerExit.Add(this, &DragObject::PointerExit);
}

void DragObject::OnUpdate()
{
    if (_isDragging) {
        // SmoothDamp keeps its speed in _velocity from one frame to the next, so the field must
        // outlive the call.
        Node().SetPosition(engine::SmoothDamp(Node().Position(), _targetMovementPosition, _velocity, kSmoothDampTime,
                                              engine::Time::Delta()));
    }
}

void DragObject::OnPointerDown(const engine::PointerEvent& pointer)
{
    if (_objectToFit->Placed) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::Selection);
    Manager->CurrentLevel().EndTutorial();

    // Read now rather than at start: the variant's camera is only chosen once the mini-game is activated.
    _cam = Manager->MiniGameCamera();
    const Vec3 position = Node().Position();
    // The piece's own depth is used to turn the finger's point into a world point. The difference
    // is the grab offset: a piece at x 1.4 taken at x 1.3 stays 0.1 to the right of the finger.
    _mZCoord = _cam->WorldToScreen(position).z;
    _mOffset = position - _cam->ScreenToWorld({pointer.Position, _mZCoord});
    // Speed left over from an earlier carry would otherwise push the piece off as the new drag
    // begins.
    _velocity = Vec3(0);
    // Needs the camera and offset set above.
    _targetMovementPosition = CarriedTo(pointer.Position);
    _flight.Cancel();
    _flight = Tween::Move(Node(), _targetMovementPosition, kLiftSeconds).Eased(Ease::OutQuart);
    if (IsDroppable) {
        _objectToFit->Ghost->SetActive(true);
    }
    Lifted.Raise();
}

void DragObject::SnapAndDrag(Vec3 position)
{
    // The camera is first set by an accepted press, so a drag that comes before one has nothing to
    // work with.
    if (_objectToFit->Placed || !_cam) {
        return;
    }
    _isDragging = true;
    _targetMovementPosition = CarriedTo(position);
}

Vec3 DragObject::CarriedTo(engine::Vec2 position) const
{
    // The finger's ray is cut with a level plane at carrying height, so moving up the screen
    // changes depth and not height. A hit at (1, 1.85, -2) with an offset of 0.1 across and 0.05
    // in depth gives (1.1, 1.85, -1.75), the lead of 0.2 included.
    const engine::Plane carrying{{0, _fixedY, 0}, engine::kUp};
    const Vec3 point =
        carrying.Intersect(_cam->ScreenPointToRay(position)).value_or(_targetMovementPosition - _mOffset);
    return {point.x + _mOffset.x, _fixedY, point.z + _mOffset.z + kCarryLead};
}

void DragObject::ObjectReleased(Vec3 /*position*/)
{
    // Cleared ahead of the lock check, so that smoothing stops even for a locked piece and cannot
    // pull against its flight.
    _isDragging = false;
    if (_objectToFit->Placed) {
        return;
    }
    _flight.Cancel();
    // A quick drop lets go before the smoothed piece has caught up with the finger; it lands where the finger left it.
    if (glm::distance(Node().Position(), _targetMovementPosition) > kCaughtUp) {
        // The piece is still unlocked on this last stretch, so a socket it enters on the way
        // counts when it lands.
        _flight =
            Tween::Move(Node(), _targetMovementPosition, kCatchUpSeconds).Eased(Ease::OutQuart).OnComplete([this] {
                Land();
            });
        return;
    }
    Land();
}

void DragObject::Land()
{
    if (IsDroppable) {
        _objectToFit->Ghost->SetActive(false);
        if (_objectToFit->ObjectInPlace) {
            // Locked before the flight starts, and not released afterwards: a seated piece stays
            // put.
            _objectToFit->Placed = true;
            Seat();
            return;
        }
    }
    GoBack();
}

void DragObject::Seat()
{
    // The manager hears of the placement only once the piece has finished turning into its socket.
    _flight = _objectToFit->SnapObject(
        *_objectToFit->PlacedLocation,
        [this] {
            VibrationManager::Vibrate(HapticPreset::Success);
            Manager->CorrectPlacement(_objectToFit->TriggerId);
        },
        kSeatSeconds);
}

void DragObject::GoBack()
{
    _objectToFit->Placed = true;
    VibrationManager::Vibrate(HapticPreset::Warning);
    Refused.Raise();
    const Vec3 rest = _objectToFit->UnplacedLocation->Position();
    // First to a point 1.85 above the resting place, then straight down. The resting point is
    // captured by value because the second leg starts after this call has returned.
    _flight = _objectToFit->SnapObject(
        rest + engine::kUp * kFixedYValue,
        [this, rest] {
            _flight = _objectToFit->SnapObject(
                rest, [this] { _objectToFit->Placed = false; }, kLandSeconds);
        },
        kHopSeconds);
    ShakeCamera();
}

void DragObject::ShakeCamera()
{
    // A second refusal during a shake leaves the running one alone; starting another would read a
    // roll that is already displaced.
    if (std::exchange(_isCameraShaking, true)) {
        return;
    }
    engine::Node& camera = _cam->Node();
    const float roll = camera.LocalEuler().z;
    Tween::RotateLocalZ(camera, roll + kShakeDegrees, kShakeSeconds)
        .Eased(Ease::Shake)
        .OwnedBy(*this)
        .OnComplete([this, camera = engine::Ref(camera)] {
            // The default rotation is put back before the flag clears, so the next shake starts
            // from a level reading.
            camera->SetLocalRotation(Manager->DefCameraRot());
            _isCameraShaking = false;
        });
}

}  // namespace game::open_the_gate
