#pragma once

#include "game/face/mini_game_entry.h"

/// A demon rides a tower of brimstone down a hell road: blocks on the road make it taller, lava and walls take them
/// away, and at the end the tower climbs a staircase of multipliers as high as its blocks will carry it.
namespace game::stack_hell {

MiniGameEntry StackHell();

}  // namespace game::stack_hell
