/*
 * Hands the chosen variant's layout to the blessing just before play starts; an index outside the
 * table throws.
 */
#include "game/minigames/template/rules/template_mini_game_manager.h"

#include "game/minigames/template/rules/blessing.h"

namespace game::minigame_template {

void TemplateMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Blessing->Layout = StageLayouts().at(miniGameLevelIndex);
}

}  // namespace game::minigame_template
