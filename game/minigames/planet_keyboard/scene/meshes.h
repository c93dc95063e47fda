#pragma once

#include "engine/render/mesh.h"
#include "game/minigames/planet_keyboard/layouts.h"

namespace game::planet_keyboard {

// The planets' parts, for a globe of radius 1 whose face looks towards -z.

engine::Mesh OceanMesh();
engine::Mesh LandMesh();
/// Woods, mountains and clouds.
engine::Mesh NatureMesh();
engine::Mesh GasMesh();
/// In the xy plane.
engine::Mesh RingMesh();

/// White, about 1 across, in the xy plane.
engine::Mesh SignMesh(Sign sign);

}  // namespace game::planet_keyboard
