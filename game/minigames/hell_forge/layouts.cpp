#include "game/minigames/hell_forge/layouts.h"

namespace game::hell_forge {

// Each row is {piece, place, cavity, sway, seconds of one sway, pose once risen}. The first stands still and wide;
// the second is a narrow blade that slides to and fro under the pot, and rises point upwards.

const std::vector<ForgeLayout>& ForgeLayouts()
{
    static const std::vector<ForgeLayout> layouts{
        {Forging::HornedCrown, {-0.55f, 0.3f}, {1.5f, 1.0f}, 0, 1, {}},
        {Forging::Sword, {0.1f, 0.3f}, {2.1f, 0.5f}, 0.7f, 6, {.Euler = {0, 0, 90}, .Scale = engine::Vec3(0.9f)}},
    };
    return layouts;
}

}  // namespace game::hell_forge
