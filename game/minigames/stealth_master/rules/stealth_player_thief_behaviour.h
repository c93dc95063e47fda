#pragma once

#include "engine/motion/ease.h"
#include "engine/physics/contacts.h"
#include "game/minigames/stealth_master/rules/stealth_player_behaviour.h"

namespace game::stealth_master {

class StealthLevelManager;
class StealthMasterMiniGameManager;

/// The key's trigger lies on this layer, and the guards' bodies on the next.
inline constexpr engine::Layer kKeyLayer = 18;
inline constexpr engine::Layer kGuardBodyLayer = 19;
inline constexpr const char* kDoorTag = "Door";

/// What the thief meets: the key, the door, a guard who walks into him while he is stone, and coins.
class StealthPlayerThiefBehaviour : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<StealthPlayerBehaviour> Movement;
    engine::Ref<StealthLevelManager> Level;
    engine::Ref<StealthMasterMiniGameManager> Manager;
    /// The key that he carries on his back once he has it; hidden till then.
    engine::Ref<engine::Node> BackKey;
    engine::Curve Curve;

    bool Busted = false;
    bool Completed = false;

    bool HaveKey() const { return _haveKey; }

    void Initialize() { _haveKey = false; }
    void PlayerBusted() { Busted = true; }
    void PlayerTakeKey();
    void RemoveBackKey();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _haveKey = false;
    engine::Vec3 _backKeyScale{1};
};

}  // namespace game::stealth_master
