#pragma once

#include "game/face/mini_game_entry.h"

/// A prayer arrives by post, and each tap heaps up more of the money that will answer it. It cannot be lost.
namespace game::pray_letters {

MiniGameEntry PrayLetters();

}  // namespace game::pray_letters
