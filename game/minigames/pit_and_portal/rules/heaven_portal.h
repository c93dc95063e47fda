#pragma once

#include "engine/motion/tween.h"
#include "game/minigames/pit_and_portal/rules/crowd.h"
#include "game/minigames/pit_and_portal/rules/opening.h"

namespace game::pit_and_portal {

/// An angel. It rises for as long as the portal's light is on it.
class HeavenPortalObstaclesBehaviour : public CrowdMember {
public:
    engine::Event<>& OnRiseToHeaven = Taken;

    engine::Ref<engine::ParticleSystem> HolyParticle;
    /// Seconds for the whole way up, and for the way back.
    float RiseSpeed = 0.55f;
    float FallSpeed = 0.4f;
    bool Rising = false;

    void Initialize() override;
    void RiseToHeaven(engine::Vec3 target);
    /// Sinks back to where it stood.
    void Reverse();
    void ReturnToIdle() override;

private:
    void Travel(engine::Vec3 position, engine::Vec3 scale, float seconds);
    void OnRise();

    engine::Vec3 _initPos{0};
    engine::Vec3 _initScale{1};
    engine::Tween _moveLean;
    engine::Tween _scaleLean;
};

/// The portal: a column of light that reaches up to the point where angels vanish.
class HeavenPortalBehaviour : public Opening {
public:
    static constexpr engine::Rect kReach{{-3, -3.5f}, {3, 8}};

    HeavenPortalBehaviour() : Opening(kReach) {}

    /// Off until the first press.
    engine::Ref<engine::Collider> HoleCollider;
    engine::Ref<engine::Node> HeavenPointHolder;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnSelected(const engine::PointerEvent& pointer) override;
};

/// The floor, on which sinking angels land.
class HeavenPortalBorderBehaviour : public engine::Component, public engine::IContactHandler {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// An angel that was barely lifted never left the floor, and has landed too.
    void OnCollisionStay(const engine::Collision& collision) override { OnCollisionEnter(collision); }
};

}  // namespace game::pit_and_portal
