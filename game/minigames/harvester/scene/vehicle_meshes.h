#pragma once

#include "engine/core/mesh_data.h"

// The parts of the combine, which stands on the origin and drives towards +z.
namespace game::harvester {

/// The middle of the tube's floor, and its size.
inline constexpr engine::Vec3 kTubeFoot{0, 0.92f, -1.2f};
inline constexpr float kTubeRadius = 0.5f;
inline constexpr float kTubeHeight = 1;
/// The top of the right exhaust pipe.
inline constexpr engine::Vec3 kExhaust{0.85f, 1.55f, -0.75f};

/// What a part is built for. A shadow's texels are coarser than the picture's pixels, so the shadow build keeps the
/// outline of the part with fewer sides, drops bevels and small trim, and lies within the part lest it shade its faces.
enum class Build { Seen, Shadow };

engine::MeshData BuildChassis(Build build = Build::Seen);
/// A wheel of radius 1, whose axle lies along z.
engine::MeshData BuildWheel(Build build = Build::Seen);
/// Turns about x.
engine::MeshData BuildReel(Build build = Build::Seen);
/// The tube's glass, and what fills it; both stand on the origin.
engine::MeshData BuildGlass();
engine::MeshData BuildFill();

}  // namespace game::harvester
