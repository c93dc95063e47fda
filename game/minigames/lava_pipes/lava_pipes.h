#pragma once

#include "game/face/mini_game_entry.h"

/// A wall of iron pipe pieces in hell, a few of them turned out of place; a tap turns one back a quarter, and when all
/// are in place the lava runs down the pipes into the demon's cauldron. It cannot be lost.
namespace game::lava_pipes {

MiniGameEntry LavaPipes();

}  // namespace game::lava_pipes
