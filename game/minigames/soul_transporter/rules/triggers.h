#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"

namespace game::soul_transporter {

class CharacterBehaviour;

/// A hell coin over the course.
class CoinTrigger : public engine::Component {
public:
    /// Spins; the trigger "Collected" takes it away.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Collider> Collider;

    void Collect();
};

/// A fire column, a spiked rock or a bat.
class ObstacleTrigger : public engine::Component {
public:
    /// Plays when it is activated.
    engine::Ref<engine::Node> HitParticle;
    engine::Ref<engine::Collider> Collider;
    /// Has the triggers "Hit" and "Pass".
    engine::Ref<engine::Animator> Animator;

    /// Strikes once: its collider goes off.
    void Hit();
    /// Unless it was hit, it can no longer be.
    void Pass();
    bool IsHit() const { return _isHitPlayed; }

private:
    bool _isHitPlayed = false;
};

/// The end of the course.
class FinishTrigger : public engine::Component {};

/// On the flier: tells it what it flew into.
class CharacterHitTrigger : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<soul_transporter::CharacterBehaviour> CharacterBehaviour;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::soul_transporter
