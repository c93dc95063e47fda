#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/face/player_input_base.h"
#include "game/face/tween_wrapper.h"

namespace game::matching_crates {

/// One loose fruit. A finger lifts it over the bed and it follows smoothly; let go over the crates it is offered to
/// them, and let go over the bed it falls where it is, unless it touches the truck's back and flies home.
class MoveableObject : public PlayerInputBase {
public:
    /// How far above its resting height a fruit is carried.
    static constexpr float _POSITION_Y_OFFSET = 1.25f;
    /// The layer of a fruit in the hand or in a crate, and that of one lying loose.
    static constexpr engine::Layer kCarriedLayer = 10;
    static constexpr engine::Layer kLooseLayer = 0;

    /// Let go over the crates.
    engine::Event<MoveableObject&> Released;

    /// Its kind.
    int FruitIndex = -1;
    /// How it turns as it is picked up, so that its best side is seen.
    engine::Vec3 _correctRotation{0};

    // Given at activation.

    engine::Vec3 _resetPosition{0};
    engine::Ref<engine::RigidBody> Rigidbody;
    engine::Ref<engine::Camera> _camera;
    float _smoothDampTime = 0.1f;
    engine::Vec3 _targetMovementPosition{0};
    float _positionY = 0;
    engine::Ref<engine::Collider> _myCollider;
    engine::Ref<engine::Collider> _truckArea;
    engine::Ref<engine::Collider> _releaseArea;
    engine::Ref<engine::Collider> _truckBackCollider;

    /// Flies to the point, at its own height, in 0.3 s, and then does what follows.
    void GoToPosition(engine::Vec3 point, engine::Action then);
    /// Gone into a crate: touches are ignored from then on.
    void Complete() { _complete = true; }
    /// Sets it spinning; a fruit that reached a crate spins harder.
    void Spin(int strength);
    /// Sent home, back on the bed's layer: it flies over the reset point, shudders and spins.
    void GoHome();

    bool IsComplete() const { return _complete; }
    bool IsMovingByUser() const { return _movingByUser; }

    /// Random torques run over [-kSoftSpin, kSoftSpin) for a fruit sent home, and wider for one that landed.
    static constexpr int kSoftSpin = 100;
    static constexpr int kHardSpin = 500;

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;

private:
    void OnUpdate() override;
    bool IgnoresTouches() const { return !IsEnabled() || _complete; }

    TweenWrapper _rotateTweenWrapper;
    TweenWrapper _moveTweenWrapper;
    TweenWrapper _swell;
    bool _movingByUser = false;
    bool _complete = false;
};

}  // namespace game::matching_crates
