#pragma once

#include "game/minigames/pit_and_portal/rules/crowd.h"
#include "game/minigames/pit_and_portal/rules/opening.h"

namespace game::pit_and_portal {

/// A demon. It stands on the floor until the pit takes that away.
class ObstaclesBehaviour : public CrowdMember {
public:
    engine::Event<>& OnFalltoPit = Taken;

    void FallToPit() { Animator->SetTrigger("Hell"); }
    void ReturnToIdle() override;
    /// It has fallen right through. Only the first call counts.
    void OnFall();
};

/// The pit: a trigger inside which the floor holds nobody.
class HellPitBehaviour : public Opening {
public:
    static constexpr engine::Rect kReach{{-3, -2}, {3, 12}};

    HellPitBehaviour() : Opening(kReach) {}

    engine::Ref<engine::Collider> GroundCollider;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A trigger under the whole floor, which counts the demons that reach it.
class HellPitBorderBehaviour : public engine::Component, public engine::IContactHandler {
public:
    explicit HellPitBorderBehaviour(HellPitBehaviour& pit) : _hellPit(pit) {}

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<HellPitBehaviour> _hellPit;
};

}  // namespace game::pit_and_portal
