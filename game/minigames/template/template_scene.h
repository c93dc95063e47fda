#pragma once

#include "game/core/mini_game_manager.h"

namespace game::minigame_template {

/// An angel waiting on an empty stage.
MiniGameManager& BuildTemplateMiniGame(engine::Node& root);

}  // namespace game::minigame_template
