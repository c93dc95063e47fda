#pragma once

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/camera.h"
#include "game/minigames/shared/snapped_input_manager.h"

namespace game::open_the_gate {

class OpenTheGateMiniGameManager;

/// A socket of the gate: a trigger that takes the piece of its slot.
class GateLockerTrigger : public engine::Component {
public:
    /// From 1.
    int TriggerId = 0;
};

/// Where a loose piece belongs, where it rests, and whether it can be moved.
class ObjectToFit : public engine::Component, public engine::IContactHandler {
public:
    int TriggerId = 0;
    engine::Ref<engine::Node> PlacedLocation;
    engine::Ref<engine::Node> UnplacedLocation;
    /// Shown in the socket while the piece is held.
    engine::Ref<engine::Node> Ghost;
    /// Locked against dragging: while it flies home, and for ever once seated. Pieces that can be dragged start with
    /// this cleared.
    bool Placed = true;
    /// Inside the trigger of its own slot.
    bool ObjectInPlace = false;

    /// Moves to a point over the time, then calls the action.
    engine::Tween SnapObject(engine::Vec3 to, engine::Action completedAction, float seconds);
    /// Moves and turns to the pose of the node over the time; the action follows the turn.
    engine::Tween SnapObject(const engine::Node& to, engine::Action completedAction, float seconds);

    void OnTriggerEnter(engine::Collider& other) override { Track(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Track(other, false); }

private:
    void Track(const engine::Collider& other, bool isInside);
};

/// Carries a loose piece: lifted by the finger that takes it, smoothed after it at a fixed height, and dropped into
/// its socket or sent home when that finger leaves the screen.
class DragObject : public engine::Component {
public:
    static constexpr float kFixedYValue = 1.85f;
    static constexpr float kSmoothDampTime = 0.2f;

    engine::Ref<SnappedInputManager> InputManager;
    /// False for a piece that fits no socket.
    bool IsDroppable = true;
    engine::Ref<OpenTheGateMiniGameManager> Manager;
    /// Raised as it is lifted, and as it is sent home.
    engine::Event<> Lifted;
    engine::Event<> Refused;

    bool IsDragging() const { return _isDragging; }
    bool IsHeld() const { return InputManager->ThisSnaps; }
    const ObjectToFit& Fit() const { return *_objectToFit; }

    void OnPointerDown(const engine::PointerEvent& pointer);

private:
    void OnStart() override;
    void OnUpdate() override;

    void ObjectSelected(const engine::PointerEvent& pointer) { OnPointerDown(pointer); }
    void SnapAndDrag(engine::Vec3 position);
    void PointerDrag(const engine::PointerEvent& pointer) { SnapAndDrag({pointer.Position, 0}); }
    void ObjectReleased(engine::Vec3 position);
    void PointerExit(engine::Vec3 /*position*/) {}

    /// Where the piece goes for a finger at this point of the screen.
    engine::Vec3 CarriedTo(engine::Vec2 position) const;
    /// Seats a piece let go over its socket, and sends any other home.
    void Land();
    void Seat();
    void GoBack();
    void ShakeCamera();

    engine::Ref<engine::Camera> _cam;
    engine::Ref<ObjectToFit> _objectToFit;
    float _fixedY = 0;
    engine::Vec3 _mOffset{0};
    float _mZCoord = 0;
    engine::Vec3 _targetMovementPosition{0};
    engine::Vec3 _velocity{0};
    bool _isDragging = false;
    bool _isCameraShaking = false;
    engine::Tween _flight;
};

/// The finger capture of a loose piece, which takes no finger while the piece is locked.
class GateInputManager final : public SnappedInputManager {
private:
    bool CanBeHeld() const override { return !Node().Get<ObjectToFit>().Placed; }
};

}  // namespace game::open_the_gate
