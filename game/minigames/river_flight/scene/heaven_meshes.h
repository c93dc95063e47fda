#pragma once

#include "engine/core/mesh_data.h"

// What grows and stands along heaven's river. Each stands on the origin unless it says otherwise.
namespace game::river_flight {

/// How closely a mesh will be seen: from afar its curves can be coarser and its smallest parts simpler.
enum class Sight { Near, Far };

/// A round lawn of radius 1 with its top at the origin, in a golden rim.
engine::MeshData BuildLawn(Sight sight = Sight::Near);
/// About 3.5 high.
engine::MeshData BuildBlossomTree(engine::Color blossom, Sight sight = Sight::Near);
/// A ring of columns under a dome, about 4 high.
engine::MeshData BuildPavilion(Sight sight = Sight::Near);
/// A flower on a pad about 1 across.
engine::MeshData BuildLotus(engine::Color petals, Sight sight = Sight::Near);
/// Swims towards +z.
engine::MeshData BuildSwan();
/// An upright half ring with an outer radius of 1, fading at its edges and its feet.
engine::MeshData BuildRainbow();
/// Pours from the origin over a lip towards -z, and falls by 1.
engine::MeshData BuildWaterfall();

/// Golden railings of this width and height.
engine::MeshData BuildRailings(engine::Vec2 size);
/// The scowl and the lightning of a storm cloud, in front of the origin.
engine::MeshData BuildStormFace();

}  // namespace game::river_flight
