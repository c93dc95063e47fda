#pragma once

#include "game/face/mini_game_entry.h"

/// Two duellists trade slaps: a needle swings over a gauge, and a tap stops it. Green slaps hard, yellow lightly, and
/// red misses and earns a slap back.
namespace game::slap_duel {

/// An angel slaps an imp among the clouds.
MiniGameEntry HolySlap();
/// An imp slaps an angel above the lava.
MiniGameEntry EvilSlap();

}  // namespace game::slap_duel
