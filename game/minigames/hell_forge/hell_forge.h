#pragma once

#include "game/face/mini_game_entry.h"

/// A pot of lava hangs over a demon's forge; the player steers it with a stick and pours while the finger is down.
/// Once enough lava has fallen into the mould, the forged piece rises from it. It cannot be lost.
namespace game::hell_forge {

MiniGameEntry HellForge();

}  // namespace game::hell_forge
