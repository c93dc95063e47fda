#pragma once

#include "engine/core/mesh_data.h"
#include "engine/core/random.h"

namespace game::art {

/// A bevelled hexagonal column of basalt with its top at y = 0, each a little different. A wide one is cracked.
engine::MeshData BasaltColumn(float radius, float height, engine::RandomGenerator& random);
/// The same column with neither bevels nor cracks, for the distance, where they would be a pixel or two: it takes the
/// same numbers from `random`.
engine::MeshData PlainBasaltColumn(float radius, float height, engine::RandomGenerator& random);

}  // namespace game::art
