#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace game::throw_halo {

class ThrowHaloController;

/// A soul to be blessed. It stays a target until it has flown out of reach.
class CharacterBehaviour : public engine::Component {
public:
    /// How far the wings swing from folded to spread.
    static constexpr float kWingSpread = 90;

    /// Seconds for the wings to grow, and again for the flight.
    float BlessSpeed = 1;
    engine::Ref<engine::Animator> Animator;
    // These two start at a scale of 0.
    engine::Ref<engine::Node> Halo;
    engine::Ref<engine::Node> WingsParent;
    engine::Ref<engine::Node> Wing1;
    engine::Ref<engine::Node> Wing2;
    engine::Ref<engine::Node> Horn1;
    engine::Ref<engine::Node> Horn2;
    // These two start inactive, and play when they are activated.
    engine::Ref<engine::Node> HolyParticle;
    engine::Ref<engine::Node> FeedbackParticle;

    void Rise(ThrowHaloController& controller);
    void Greet() { Animator->SetTrigger("Greet"); }
    bool IsRising() const { return FeedbackParticle->IsActiveSelf(); }

private:
    void FlyAway();
};

}  // namespace game::throw_halo
