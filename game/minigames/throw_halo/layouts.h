#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::throw_halo {

/// Every variant has this many.
inline constexpr int kHaloCount = 5;

/// One soul on its lily pad. Places are (x, z) on the water.
struct SoulLayout {
    int Look = 0;
    engine::Vec2 Place{0};
    /// How far the pad floats to either side, first to the right if positive.
    float Drift = 0;
};

/// One variant: its souls, the nearest first, and the fountains that stop a throw which flies too low.
struct PondLayout {
    std::vector<SoulLayout> Souls;
    std::vector<engine::Vec2> Fountains;
};

const std::vector<PondLayout>& Ponds();

}  // namespace game::throw_halo
