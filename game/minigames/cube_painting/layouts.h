#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "game/minigames/cube_painting/rules/cube_colors.h"

namespace game::cube_painting {

inline constexpr int kBoardSide = 7;

/// The picture that the board is painted into: a row of letters for each row of cubes, from the far row to the near
/// one and each from the left, where 'a', 'b' and 'c' are the colours in the order of painting; and those colours.
struct PictureLayout {
    std::array<std::string_view, kBoardSide> Rows;
    std::array<engine::Color, kCubeColorCount> Paints;
};

const PictureLayout& Picture();

/// The colour of the cube in this row and column; throws for a letter that is none of the three.
CubeColors ColorAt(const PictureLayout& picture, int row, int column);
engine::Color PaintOf(const PictureLayout& picture, CubeColors color);

}  // namespace game::cube_painting
