#pragma once

#include "game/face/mini_game_entry.h"

/// A locked gate of heaven with three empty sockets, and the pieces that belong in them lying below. The player lifts
/// each piece into its own socket; the third opens the gate. It cannot be lost.
namespace game::open_the_gate {

MiniGameEntry OpenTheGate();

}  // namespace game::open_the_gate
