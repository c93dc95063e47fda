#pragma once

#include "game/face/mini_game_entry.h"

/// Angel wings and devil wings lie mixed in a heap on a sorting table. Holding a finger down switches on a suction
/// hose that the finger steers; it takes up the wings of the chosen kind that it passes over, and lifting the finger
/// drops them into the bin below. Nearly all sorted wins. It cannot be lost.
namespace game::wing_sort {

/// A heaven table and a hell table, each paying its own money.
MiniGameEntry WingSort();

}  // namespace game::wing_sort
