#pragma once

#include "game/face/mini_game_entry.h"

/// The bonus levels: a table heaped with heaven coins and hell coins around a hole, and a heavy pusher that the finger
/// drags through them for 30 s. Every 20 coins of a kind that drop through the hole pay 20 of that kind's money.
namespace game::coin_push {

/// A marble table with a golden rim in the clouds, and a golden pusher.
MiniGameEntry BonusGameHeaven();
/// A basalt table with a glowing rim over the lava, and an iron pusher.
MiniGameEntry BonusGameHell();

}  // namespace game::coin_push
