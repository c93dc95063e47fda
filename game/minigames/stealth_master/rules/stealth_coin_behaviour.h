#pragma once

#include "engine/motion/ease.h"
#include "engine/physics/collider.h"

namespace game::stealth_master {

class StealthMasterMiniGameManager;

/// A coin on the floor, which pays heaven money once it has shrunk away under the thief.
class StealthCoinBehaviour : public engine::Component {
public:
    engine::Ref<engine::Collider> Collider;
    engine::Ref<StealthMasterMiniGameManager> Manager;
    engine::Curve Curve;

    bool IsCollected() const { return !Collider->IsEnabled(); }
    void Collect();
};

}  // namespace game::stealth_master
