#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/minigames/coin_push/rules/bonus_game_input_manager.h"

namespace game::coin_push {

/// The heavy pusher that the finger drags over the table. It moves only by the velocity of its body, which each physics
/// step of a drag aims at the point under the finger, less the offset taken when the finger came down.
class CollectorController : public engine::Component {
public:
    /// The plane of the table, on which the finger's point is found.
    static constexpr float kDragPlaneY = -10;
    static constexpr float kMaxVelocity = 750;
    /// How sharply the pusher follows the finger; every move sets it.
    static constexpr float kDampening = 10;

    /// Sharpness of following and of turning; below 0 they are instant.
    float Dampening = -1;
    float RotationDampening = -1;
    /// Set by the first drag; the play clock waits for it.
    bool FirstTimeClicked = false;

    engine::Ref<engine::RigidBody> Rigidbody;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<BonusGameInputManager> InputManager;

    /// Starts hearing the finger.
    void OnInitialize();
    /// Stops hearing it, and lets go of a drag under way.
    void Dispose();
    /// Aims the body at the point under this point of the screen, for the next step.
    void Move(engine::Vec2 screenPoint);

    bool IsDragging() const { return _dragging; }

protected:
    void OnFixedUpdate() override;

private:
    void OnObjectSelected(const engine::PointerEvent& pointer);
    void OnObjectDragged(const engine::PointerEvent& pointer);
    void OnObjectReleased(const engine::PointerEvent& pointer);
    void OnEndDrag(const engine::PointerEvent& pointer);
    void OnFirstClick() {}
    void TurnTowards(engine::Vec3 direction);

    bool _centerTaken = false;
    engine::Vec3 _posDifference{0};
    engine::Vec3 _pointerPosition{0};
    engine::PointerEvent _pointerEventData;
    bool _dragging = false;
};

}  // namespace game::coin_push
