#pragma once

#include "game/face/mini_game_entry.h"

/// Someone who does not belong here escapes down a river, gathering the money of home. One bump ends the flight.
namespace game::river_flight {

/// An imp flees heaven.
MiniGameEntry HeavenRiver();
/// An angel flees hell.
MiniGameEntry HellRiver();

}  // namespace game::river_flight
