#pragma once

#include "game/face/mini_game_entry.h"

/// A board of seven by seven blank cubes, each secretly of one of three colours. A tap on a cube of the colour that is
/// due paints every cube of that colour at once; the third colour finishes the picture. It cannot be lost.
namespace game::cube_painting {

MiniGameEntry GridPainter();

}  // namespace game::cube_painting
