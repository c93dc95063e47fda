#pragma once

#include <string>
#include <vector>

#include "game/face/mini_game_entry.h"

namespace app {

/// Every mini-game of the game.
game::Catalogue MiniGames();
/// The names of all their levels: "Aa", "Ab" and so on.
std::vector<std::string> LevelIds();

}  // namespace app
