#pragma once

#include "engine/core/mesh_data.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace game::art {

// These make any white mesh flow: a river, a fall, the soup in a cauldron. `fineness` makes the cells smaller.
engine::Material LavaMaterial(float fineness = 1);
engine::Material WaterMaterial(float fineness = 1);

/// Lava to the horizon, at kLavaLevel.
engine::Node& AddLavaSea(engine::Node& parent, engine::Vec3 center = engine::Vec3(0));
/// A round pool with a bright edge, lying just above the floor that `center` is on, inside a kerb.
engine::Node& AddLavaPool(engine::Node& parent, engine::Vec3 center, float radius);
engine::Node& AddWaterPool(engine::Node& parent, engine::Vec3 center, float radius);

/// The bright ring where lava laps at something round; `center` is on the lava.
engine::Node& AddShore(engine::Node& parent, engine::Vec3 center, float radius);
/// That ring and its material, for merging many into one mesh.
engine::MeshData ShoreRing(float radius);
/// The same ring in one band, for a shore seen from afar: half the faces, and a bright edge a little softer.
engine::MeshData PlainShoreRing(float radius);
engine::Material ShoreMaterial();

}  // namespace game::art
