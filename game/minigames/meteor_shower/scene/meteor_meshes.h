#pragma once

#include "engine/render/mesh.h"

// The meteor and the marks that it leaves, made once and shared by every variant.
namespace game::meteor_shower {

/// How far the rock reaches from its middle.
inline constexpr float kRockRadius = 0.52f;

/// A lumpy ball of dark crust with glowing cracks.
engine::Mesh RockMesh();
/// The heat round the rock: a ball a little larger, to draw see-through.
engine::Mesh HeatMesh();
/// A splinter of that crust, about 0.3 long.
engine::Mesh ShardMesh();
/// A glowing ring that lies on the floor, 1 across, with a cross of dashes inside it.
engine::Mesh MarkerMesh();
/// A scorched hollow with a raised, cracked rim, about 2 across, lying on the floor.
engine::Mesh CraterMesh();

}  // namespace game::meteor_shower
