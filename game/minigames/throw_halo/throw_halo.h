#pragma once

#include "game/face/mini_game_entry.h"

/// Ring toss in heaven: drag to aim, let go to throw, and bless every soul on the pond before the halos run out.
namespace game::throw_halo {

MiniGameEntry ThrowHalo();

}  // namespace game::throw_halo
