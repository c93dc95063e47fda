#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "game/minigames/stealth_master/rules/stealth_player_thief_behaviour.h"
#include "game/minigames/stealth_master/rules/stealth_police_behaviour.h"

namespace game::stealth_master {

/// One variant of the yard: its thief, key, guards and door.
class StealthLevelManager : public engine::Component {
public:
    engine::Ref<StealthPlayerBehaviour> ThiefMovementController;
    engine::Ref<StealthPlayerThiefBehaviour> ThiefBehaviour;
    engine::Ref<engine::Collider> KeyCollider;
    engine::Curve Curve;
    /// Has the trigger "Completed", which opens the door.
    engine::Ref<engine::Animator> EnvironmentAnimator;
    /// Where the thief walks to once the door is open: into the light of its doorway.
    engine::Ref<engine::Node> ExitPoint;
    std::vector<engine::Ref<StealthPoliceBehaviour>> Polices;

    void Initialize();
    void TakeKey();
    void Busted();
    void UnlockDoor();
};

}  // namespace game::stealth_master
