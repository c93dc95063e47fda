#pragma once

#include "game/face/mini_game_entry.h"

/// A thief sneaks through a prison yard of hell for its key and its door, past demon guards whose red radar sweeps
/// the floor. Lifting the finger turns him to stone, which no guard can catch.
namespace game::stealth_master {

MiniGameEntry EscapeMaster();

}  // namespace game::stealth_master
