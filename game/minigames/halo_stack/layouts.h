#pragma once

#include <vector>

#include "game/minigames/halo_stack/rules/ring_colors.h"

namespace game::halo_stack {

/// One pole of a board: how many halos it holds, and those it starts with, bottom first.
struct PoleLayout {
    int Capacity = 0;
    std::vector<RingColors> Rings;
};

/// One variant: its poles from left to right, which is also the order in which ties are settled.
struct BoardLayout {
    std::vector<PoleLayout> Poles;
};

const std::vector<BoardLayout>& Boards();

/// Whether every pole holds halos of one colour and no colour lies on two poles.
bool IsSorted(const BoardLayout& board);

}  // namespace game::halo_stack
