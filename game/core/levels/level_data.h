#pragma once

#include <vector>

#include "game/core/levels/level_ids.h"
#include "game/face/mini_game_entry.h"

namespace game {

/// One level that can be played: a mini-game and one of its variants.
struct LevelData {
    LevelIDs LevelID{};
    MiniGameTypes MiniGameType = MiniGameTypes::HeavenOrHell;
    int MiniGameLevel = 0;
};

/// A level for every variant of every mini-game, in the order of the catalogue.
std::vector<LevelData> LevelsOf(const Catalogue& catalogue);

/// The levels in this order. An id without a level is skipped, and one that recurs gives its level again.
std::vector<LevelData> InOrder(const std::vector<LevelData>& levels, const std::vector<LevelIDs>& order);

}  // namespace game
