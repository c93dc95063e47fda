#include "game/minigames/wheel_of_fortune/layouts.h"

namespace game::wheel_of_fortune {

// Each row is {heaven or hell, the free wheel's slices, the mega wheel's slices}. The big prizes stand apart from each
// other, so that the pointer always seems to have just passed one.

const std::vector<WheelLayout>& WheelLayouts()
{
    static const std::vector<WheelLayout> layouts{
        {true, {50, 100, 25, 200, 75, 150}, {250, 500, 300, 1000, 400, 750}},
        {false, {40, 80, 20, 150, 60, 100}, {200, 400, 250, 800, 300, 600}},
    };
    return layouts;
}

}  // namespace game::wheel_of_fortune
