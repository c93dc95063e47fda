#pragma once

#include "game/face/mini_game_entry.h"

/// Halos and clouds ride a heaven conveyor with devil's forks and horns among them; a tap sends an odd one flying onto
/// the shredder line, and the tenth one shredded wins. It cannot be lost.
namespace game::odd_one_out {

MiniGameEntry FindTheOdd();

}  // namespace game::odd_one_out
