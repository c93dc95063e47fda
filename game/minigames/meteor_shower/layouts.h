#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace game::meteor_shower {

/// One meteor of a variant, in the village's space: the floor of clouds is at y = 0.
struct MeteorLayout {
    engine::Vec3 Start{0};
    /// Where its marker lies on the floor.
    engine::Vec2 Landing{0};
    /// Seconds from its start to the marker.
    float CrashTime = 0;
};

/// The meteors of one variant. Each has at least one.
using ShowerLayout = std::vector<MeteorLayout>;

const std::vector<ShowerLayout>& ShowerLayouts();

}  // namespace game::meteor_shower
