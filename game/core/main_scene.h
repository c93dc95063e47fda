#pragma once

#include <vector>

#include "engine/scene/application.h"
#include "game/face/mini_game_entry.h"

namespace game {

/// What the game needs done at start-up, besides the SDK's own hooks.
std::vector<engine::StartupHook> StartupHooks();

/// Builds the one scene: the managers, the screens and the loading cover. The first level starts by itself once the
/// remote values have come.
void BuildMainScene(const Catalogue& catalogue);

}  // namespace game
