#pragma once

#include "game/face/mini_game_entry.h"

/// A winged demon ferries souls over a river of fire, and sends those it still carries up into the light at the end.
/// It cannot be lost: an obstacle only knocks a soul off.
namespace game::soul_transporter {

MiniGameEntry SoulTransporter();

}  // namespace game::soul_transporter
