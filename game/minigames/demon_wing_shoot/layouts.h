#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::demon_wing_shoot {

/// One variant of the range: where the wings come from, which of them are bonus wings, and the bow's quiver.
struct RangeLayout {
    /// Ordinary wings to shoot down for the win.
    int WingsToWin = 5;
    /// At least two, off the left of the picture along the lane.
    std::vector<engine::Vec3> SpawnPoints;
    /// One wing for each entry, sent out in this order; true marks a bonus wing.
    std::vector<bool> Wings;
    /// Enough that none is loaded again while it is still being cleared away.
    int ArrowCount = 4;
};

const std::vector<RangeLayout>& RangeLayouts();

}  // namespace game::demon_wing_shoot
