#pragma once

#include "game/face/mini_game_entry.h"

/// An imp drives a combine through a field of souls, and has the harvest weighed at its end. It cannot be lost.
namespace game::harvester {

MiniGameEntry GhostRider();

}  // namespace game::harvester
