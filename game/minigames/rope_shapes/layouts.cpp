#include "game/minigames/rope_shapes/layouts.h"

#include "game/art/palette.h"

namespace game::rope_shapes {
namespace {

using enum SlotColors;
constexpr ShapeRope::PinType kMain = ShapeRope::PinType::Main;
constexpr ShapeRope::PinType kOther = ShapeRope::PinType::Other;

}  // namespace

// Each row is {colour, type, post, handle, slack}. The main ropes stand between the others, so that each has a
// neighbour on either side to trade with.

const BoardLayout& Board()
{
    static const BoardLayout board{
        {Green, kOther, -1.65f, -1.35f, 0.5f},
        {Red, kMain, -0.55f, -0.45f, 0.45f},
        {Blue, kOther, 0.55f, 0.45f, 0.5f},
        {Purple, kMain, 1.65f, 1.35f, 0.45f},
    };
    return board;
}

engine::Color PaintOf(SlotColors color)
{
    switch (color) {
        case Red: return art::colors::kCoral;
        case Blue: return art::colors::kAqua;
        case Green: return art::colors::kLeaf;
        case Purple: return art::colors::kLilac;
    }
    return engine::kWhite;
}

}  // namespace game::rope_shapes
