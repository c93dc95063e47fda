#pragma once

#include "game/face/mini_game_entry.h"

/// Four strings hang loose from a harp; the player drags each one's pin into the slot of its colour. It cannot be lost.
namespace game::harp_master {

MiniGameEntry HarpMaster();

}  // namespace game::harp_master
