#pragma once

#include "engine/core/math.h"
#include "game/minigames/animal_rescue/layouts.h"

// Where the yard lies in the world. The camera looks straight down on it, with the screen's right along +x and the
// screen's top along +z.
namespace game::animal_rescue::yard {

/// The side of a cell; a block of size s reaches 1.5 s from its centre along its axis and 1.5 across it.
inline constexpr float kCell = 3;
inline constexpr float kHalfCell = kCell / 2;
/// The fixed edges: x for blocks that slide across, z for those that slide along.
inline constexpr float kXMin = -6;
inline constexpr float kXMax = kXMin + kCell * kColumns;
inline constexpr float kZMin = 6;
inline constexpr float kZMax = kZMin + kCell * kRows;
/// Where the pig's run out of the gate ends.
inline constexpr float kExitZ = 24;
/// The height of every block's centre, and so of the rays between them.
inline constexpr float kBlockY = 0.8f;

/// The world position of a block's centre.
inline engine::Vec3 CentreOf(const BlockLayout& block)
{
    const float length = kHalfCell * static_cast<float>(block.Size);
    const bool across = block.Orientation == BlockOrientation::Horizontal;
    const float x = kXMin + kCell * static_cast<float>(block.Start.Column) + (across ? length : kHalfCell);
    const float z = kZMin + kCell * static_cast<float>(block.Start.Row) + (across ? kHalfCell : length);
    return {x, kBlockY, z};
}

}  // namespace game::animal_rescue::yard
