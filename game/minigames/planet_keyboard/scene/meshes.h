#pragma once

#include "engine/render/mesh.h"

namespace game::planet_keyboard {

// The planets' parts, for a globe of radius 1 whose face looks towards -z.

engine::Mesh OceanMesh();
engine::Mesh LandMesh();
/// Woods, mountains and clouds.
engine::Mesh NatureMesh();
engine::Mesh GasMesh();
/// In the xy plane.
engine::Mesh RingMesh();

/// What a key or the idle screen shows.
enum class Sign { Drop, Mountain, Star, Cloud, Ring, Flame };

/// White, about 1 across, in the xy plane.
engine::Mesh SignMesh(Sign sign);

}  // namespace game::planet_keyboard
