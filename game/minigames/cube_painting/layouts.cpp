#include "game/minigames/cube_painting/layouts.h"

#include <stdexcept>

namespace game::cube_painting {

// A golden star in the sky, in a royal-blue frame: the frame first, then the star, then the sky. Each colour is near
// the hint that it flashes.

const PictureLayout& Picture()
{
    static constexpr PictureLayout picture{
        .Rows = {"aaaaaaa", "accbcca", "acbbbca", "abbbbba", "acbbbca", "acbcbca", "aaaaaaa"},
        .Paints = {engine::Rgb(0x3F6AE0), engine::Rgb(0xFFC62E), engine::Rgb(0x7ED2FF)},
    };
    return picture;
}

CubeColors ColorAt(const PictureLayout& picture, int row, int column)
{
    const char letter = picture.Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    if (letter < 'a' || letter >= 'a' + kCubeColorCount) {
        throw std::invalid_argument("A picture's letters are a, b and c");
    }
    return static_cast<CubeColors>(letter - 'a');
}

engine::Color PaintOf(const PictureLayout& picture, CubeColors color)
{
    return picture.Paints.at(static_cast<std::size_t>(color));
}

}  // namespace game::cube_painting
