#pragma once

#include <vector>

#include "engine/core/color.h"
#include "game/minigames/rope_shapes/rules/shape_rope.h"
#include "game/minigames/rope_shapes/rules/shape_rope_controller.h"

namespace game::rope_shapes {

/// One rope of the board.
struct RopeLayout {
    SlotColors SlotColor = SlotColors::Red;
    ShapeRope::PinType Type = ShapeRope::PinType::Other;
    /// Across the board: the post that its start is tied to, and where its handle rests.
    float PostX = 0;
    float HandleX = 0;
    /// How much longer it is than the way from its post to its handle.
    float Slack = 0;
};

/// The ropes of the one variant, from left to right.
using BoardLayout = std::vector<RopeLayout>;

const BoardLayout& Board();

/// The colour that a rope and its handle are painted.
engine::Color PaintOf(SlotColors color);

}  // namespace game::rope_shapes
