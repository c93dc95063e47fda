#include "game/minigames/hell_forge/rules/hell_forge_minigame_manager.h"

#include "game/minigames/shared/variants.h"

namespace game::hell_forge {

void HellForgeMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = this;
    if (miniGameLevelIndex == 0) {
        Timer = kFirstTimer;
    } else if (miniGameLevelIndex == 1) {
        Timer = kSecondTimer;
    }
    // A variant beyond the list wraps round to one that exists.
    _level = VariantOf(LevelList, miniGameLevelIndex);
    for (const engine::Ref<engine::Node>& level : LevelList) {
        level->SetActive(level == _level);
    }
    Checker->Animator = _level->Get<engine::Animator>();
}

}  // namespace game::hell_forge
