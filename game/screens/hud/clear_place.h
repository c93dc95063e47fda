#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace game {

/// The place nearest below `wanted` at which a box of this size lies within the area and touches none of the taken
/// boxes: the highest row that has room, and in it the spot nearest to `wanted` across. All in screen pixels, with y
/// up. Nothing when no row of the area has room.
std::optional<engine::Vec2> FindClearPlace(const engine::Rect& area, engine::Vec2 size, engine::Vec2 wanted,
                                           std::span<const engine::Rect> taken);

/// The upright box of everything that the canvases show at this moment, but what lies at or below one of `except` and
/// what covers so much of the screen that it is a backdrop or a veil, not something to read.
std::vector<engine::Rect> ShownOnCanvases(std::span<const engine::Node* const> except);

}  // namespace game
