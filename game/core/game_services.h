#pragma once

namespace game {

/// Puts the game's managers behind what a mini-game sees of the game, for as long as the application runs.
void InstallGameServices();

}  // namespace game
