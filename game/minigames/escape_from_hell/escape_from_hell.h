#pragma once

#include "game/face/mini_game_entry.h"

/// A thief makes off across the lava: each tap is a hop to the next rock, and some rocks breathe fire in a rhythm.
namespace game::escape_from_hell {

MiniGameEntry EscapeFromHell();

}  // namespace game::escape_from_hell
