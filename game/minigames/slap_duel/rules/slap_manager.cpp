/*
 * Keeps the level index from before activation for Init just after it, and hands the second chance
 * a Continue that calls the controller's Retry.
 */
#include "game/minigames/slap_duel/rules/slap_manager.h"

#include "game/face/second_chance.h"

namespace game::slap_duel {

void SlapManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    AddSecondChance(*this, {.Placement = Placement(), .Continue = [controller = Controller] { controller->Retry(); }});
    _levelIndex = miniGameLevelIndex;
}

void SlapManager::OnJustAfterMiniGameActivated()
{
    Controller->Init(_levelIndex);
    StartMiniGame();
}

}  // namespace game::slap_duel
