#pragma once

#include "engine/render/camera.h"
#include "game/minigames/stealth_master/layouts.h"
#include "game/minigames/stealth_master/rules/stealth_coin_behaviour.h"
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"

// The pieces that a yard is put together from, a file for each. The floor is at y = 0.
namespace game::stealth_master {

/// A point of the floor.
inline engine::Vec3 OnFloor(engine::Vec2 place)
{
    return {place.x, 0, place.y};
}

/// The floor, the walls with their door, the pillars and torches, and the lava round it all.
void AddYard(engine::Node& level, const YardLayout& layout, int variant);
/// What dresses the yard without standing in the way: cracks of lava in the floor, banners and chains on the far
/// wall, and barrels and bones by the side walls wherever the variant's layout leaves room.
void AddProps(engine::Node& level, const YardLayout& layout, int variant);
/// The barred door in the far wall, whose trigger "Completed" bursts it open and angers the level's guards. Sets the
/// level's animator and exit.
void AddDoor(engine::Node& level, StealthLevelManager& manager);
/// The thief with his stone, on his start.
StealthPlayerThiefBehaviour& AddThief(engine::Node& level, engine::Vec2 start, StealthMasterInputManager& stick);
StealthPoliceBehaviour& AddGuard(engine::Node& level, const Patrol& patrol, int index);
/// The key's trigger, on its own layer.
engine::Collider& AddYardKey(engine::Node& level, engine::Vec2 place);
StealthCoinBehaviour& AddCoin(engine::Node& level, engine::Vec2 place, int index);

/// The variant's yard with all its handles set.
StealthLevelManager& BuildLevel(engine::Node& level, const YardLayout& layout, int variant,
                                StealthMasterMiniGameManager& manager, StealthMasterInputManager& stick);

}  // namespace game::stealth_master
