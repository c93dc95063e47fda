#include "game/minigames/demon_wing_shoot/layouts.h"

namespace game::demon_wing_shoot {

// Each row is {wings to win, spawn points, the wings in the order they are sent (true for a bonus wing), arrows}.

const std::vector<RangeLayout>& RangeLayouts()
{
    static const std::vector<RangeLayout> layouts{
        {5,
         {{-4.6f, 1.9f, 0.6f}, {-4.6f, 2.6f, 0.6f}, {-4.6f, 3.3f, 0.6f}},
         {false, false, true, false, false, false},
         4},
    };
    return layouts;
}

}  // namespace game::demon_wing_shoot
