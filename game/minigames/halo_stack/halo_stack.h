#pragma once

#include "game/face/mini_game_entry.h"

/// Coloured halos are stacked on golden poles on a cloud altar; the player moves them one at a time, top first, until
/// every pole holds one colour and no colour is left on two poles. It cannot be lost.
namespace game::halo_stack {

MiniGameEntry HaloStack();

}  // namespace game::halo_stack
