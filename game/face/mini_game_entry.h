#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/mini_game_types.h"

namespace game {

class MiniGameManager;

/// One line of the catalogue. Each variant becomes a level, named "a", "b", ... after the letters of the type.
struct MiniGameEntry {
    MiniGameTypes Type = MiniGameTypes::HeavenOrHell;
    int VariantCount = 1;
    /// Builds the whole scene of the mini-game on an inactive root, with the manager on that root.
    engine::Template<MiniGameManager> Build;
};

/// Every mini-game that the game has.
using Catalogue = std::vector<MiniGameEntry>;

}  // namespace game
