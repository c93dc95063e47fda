/*
 * Builds the level's queue through the controller, then starts the game.
 */
#include "game/minigames/border_gate/rules/border_heaven_mini_game_manager.h"

namespace game::border_gate {

void BorderHeavenMiniGameManager::OnJustAfterMiniGameActivated()
{
    Controller->Init(_levelIndex);
    StartMiniGame();
}

}  // namespace game::border_gate
