#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/minigames/animal_rescue/layouts.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_mini_game_manager.h"
#include "game/minigames/animal_rescue/rules/rescue_block_controller.h"

// The pieces that the farm is put together from, a file for each.
namespace game::animal_rescue {

/// One yard, on an inactive node until the manager chooses it.
AnimalRescueLevelBehaviour& AddLevel(engine::Node& root, const YardLayout& layout,
                                     AnimalRescueMiniGameManager& manager);
/// The lawn, the fence round it with its walls, and the gate over the door's column.
void AddPen(engine::Node& level, int doorColumn);
/// A node for a block at its place, with its tag, its collider, its touch surface and its controller.
RescueBlockController& AddBlockNode(engine::Node& level, std::string name, const BlockLayout& block,
                                    AnimalRescueMiniGameManager& manager);
/// A crate that slides across the yard, or a bale of hay that slides along it.
RescueBlockController& AddBlock(engine::Node& level, const BlockLayout& block, AnimalRescueMiniGameManager& manager);
/// The pig, a block that faces the gate and can only be freed.
RescueBlockController& AddPig(engine::Node& level, Cell cell, AnimalRescueMiniGameManager& manager);
/// The clouds round the farm, and the path from the gate over the door's column.
void AddSurroundings(engine::Node& root);
void AddPath(engine::Node& level, int doorColumn);

}  // namespace game::animal_rescue
