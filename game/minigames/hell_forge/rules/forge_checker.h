#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"

namespace game::hell_forge {

class HellForgeMinigameManager;

/// The fill timer: a trigger that stays under the pot's spout and counts the time that it pours over the mould, over
/// every pour of the level together, until the manager's fill time is reached.
class ForgeChecker : public engine::Component, public engine::IContactHandler {
public:
    /// The mould's collider carries this tag.
    static constexpr const char* kMouldTag = "Finish";

    /// Its trigger, enabled only while the pot pours.
    engine::Ref<engine::Collider> Collider;
    /// The forge animator of the level being played.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<HellForgeMinigameManager> Manager;
    /// What it stays under.
    engine::Ref<engine::Node> Spout;

    bool ForgeDone = false;
    /// Seconds poured over the mould in this level.
    float Time = 0;
    bool IsTimerOn = false;

    /// How far the mould is filled, from 0 to 1.
    float Fill() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnFixedUpdate() override;
};

}  // namespace game::hell_forge
