#pragma once

#include "game/face/mini_game_entry.h"

/// Monsters pop out of holes one after another; a tap brings the hammer down on a hole, and ten hits win.
namespace game::whac_a_mole {

/// Imps creep up through the clouds of heaven, and pay heaven money.
MiniGameEntry WhacAMole();
/// Imps pop out of the basalt above the lava, and pay hell money.
MiniGameEntry WhacAMoleHell();

}  // namespace game::whac_a_mole
