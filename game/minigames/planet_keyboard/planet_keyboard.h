#pragma once

#include "game/face/mini_game_entry.h"

/// One key of a great computer blinks at a time, and each of the three grows a planet. A wrong key costs nothing.
namespace game::planet_keyboard {

/// The Earth is made among the clouds.
MiniGameEntry HeavenComputer();
/// Saturn is made above the lava.
MiniGameEntry HellComputer();

}  // namespace game::planet_keyboard
