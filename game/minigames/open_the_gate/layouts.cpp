#include "game/minigames/open_the_gate/layouts.h"

namespace game::open_the_gate {

// The first variant has each piece below its own socket but one; the second crosses them all and adds two pieces
// that fit nowhere.

const std::vector<GateLayout>& GateLayouts()
{
    using enum Emblem;
    static const std::vector<GateLayout> layouts{
        {{Star, Diamond, Hexagon},
         {{Diamond, 2, {-1.3f, -2.2f}}, {Star, 1, {0.1f, -2.9f}}, {Hexagon, 3, {1.4f, -2.2f}}}},
        {{Hexagon, Star, Diamond},
         {{Star, 2, {-1.6f, -1.45f}},
          {Triangle, 0, {0, -1.35f}},
          {Diamond, 3, {1.6f, -1.45f}},
          {Moon, 0, {-0.85f, -3.45f}},
          {Hexagon, 1, {0.85f, -3.45f}}}},
    };
    return layouts;
}

}  // namespace game::open_the_gate
