#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::whac_a_mole {

/// The holes of one board, as points (x, z) on its top. A board needs at least two.
struct BoardLayout {
    std::vector<engine::Vec2> Holes;
};

const BoardLayout& HeavenBoard();
const BoardLayout& HellBoard();

}  // namespace game::whac_a_mole
