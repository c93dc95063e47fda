/*
 * Creates the level before activation, then counts its characters and hands that number to the
 * controller as the hits needed to win.
 */
#include "game/minigames/throw_halo/rules/throw_halo_manager.h"

#include "game/face/second_chance.h"
#include "game/minigames/shared/variants.h"
#include "game/minigames/throw_halo/rules/character.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"

namespace game::throw_halo {

void ThrowHaloMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    AddSecondChance(*this, {.Placement = "ThrowHalo"});
    _currentLevel = engine::Instantiate(VariantOf(LevelPrefabs, miniGameLevelIndex), *LevelParent, "Level");
}

void ThrowHaloMinigameManager::OnJustAfterMiniGameActivated()
{
    // Relies on the level made by the earlier hook. The target is set before the game starts.
    Controller->Init(static_cast<int>(_currentLevel->FindAllInChildren<CharacterBehaviour>().size()));
    StartMiniGame();
}

}  // namespace game::throw_halo
