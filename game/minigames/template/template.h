#pragma once

#include "game/face/mini_game_entry.h"

/// The least that a mini-game can be: an angel waits on a stage, and one tap blesses it. Copy this folder to start a
/// new one. The game has no level of it, but the tests play it as they play the rest.
namespace game::minigame_template {

MiniGameEntry Entry();

}  // namespace game::minigame_template
