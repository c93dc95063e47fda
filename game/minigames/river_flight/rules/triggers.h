#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/minigames/river_flight/rules/river_controller.h"

namespace game::river_flight {

/// Something to steer clear of.
class ObstacleTrigger : public engine::Component {
public:
    void Hit() { Node().Get<engine::BoxCollider>().SetEnabled(false); }
};

/// A pickup.
class ScoreTrigger : public engine::Component {
public:
    /// Has the trigger "Collected".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::BoxCollider> Collider;

    void Collect();
};

/// Whoever touches this has won.
class FinishLineTrigger : public engine::Component {};

/// Sets off the celebration, a little before the finish line.
class FinishParticleTrigger : public engine::Component {};

/// Tells the controller what the character has flown into.
class PlayerTrigger : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<RiverController> Controller;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isFailed = false;
};

}  // namespace game::river_flight
