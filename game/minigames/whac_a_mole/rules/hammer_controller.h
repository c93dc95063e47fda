#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "engine/render/camera.h"

namespace game::whac_a_mole {

/// The hammer. It comes down where it is sent, and knocks on whatever hole its trigger reaches, the pit or the monster
/// in it; it is busy until its slam has played out.
class HammerController : public engine::Component, public engine::IContactHandler {
public:
    /// How far and how fast a slam jolts the camera.
    static constexpr float kJoltHeight = 0.15f;
    static constexpr float kJoltSeconds = 0.075f;

    /// The camera that a slam shakes.
    engine::Ref<engine::Camera> Camera;

    /// Ignored while a slam is under way.
    void SlamHammer(const engine::Node& holePoint);
    /// For the slam's last event: the hammer is put away until the next.
    void DisableHammer();

    bool IsSlamming() const { return _isHit; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Vec3 _targetPosition{0};
    engine::Ref<engine::Animator> _animator;
    bool _isHit = false;
};

}  // namespace game::whac_a_mole
