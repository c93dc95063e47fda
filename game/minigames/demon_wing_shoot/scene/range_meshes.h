#pragma once

#include "engine/core/mesh_data.h"
#include "engine/render/mesh.h"

// The props of the range, each in its own space: the bow and its arrows look along +z.
namespace game::demon_wing_shoot {

/// Half the string's length: the bow's tips stand this far above and below its pivot.
inline constexpr float kBowHalfHeight = 0.78f;
/// How far the string's middle is drawn back at the full weight of its blend shape.
inline constexpr float kFullDraw = 1.25f;
/// From an arrow's nock, at its node, to its tip.
inline constexpr float kArrowLength = 1.15f;

/// The limbs and the grip, with the string's rest line at z = 0.
engine::Mesh BowMesh();
/// The string at rest, and drawn back all the way: the same corners in both.
engine::MeshData StringShape(bool isDrawn);
engine::Mesh ArrowMesh();
/// A thin glowing beam from the origin along +z.
engine::Mesh LaserMesh(engine::Color color, float length);
/// What the demon wings beat about: an ember with horns, or a golden one.
engine::Mesh WingCoreMesh(bool isBonus);

}  // namespace game::demon_wing_shoot
