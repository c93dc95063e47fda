#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

// What is added here stands in the lava, so its parent should be at the height of the floor. Each has the children
// "Rock" and "Shore"; move only the first to make it sink. Any number is a variant.
namespace game::art {

/// One hexagonal column with its top at y = 0, for a rock that stands in no lava.
engine::Mesh RockMesh(float radius, float height, int variant = 0);

/// One column; its node is at the middle of its top.
engine::Node& AddRock(engine::Node& parent, engine::Vec3 top, float radius = 0.85f, int variant = 0);
/// A column with smaller, lower ones huddled round it.
engine::Node& AddRockIsle(engine::Node& parent, engine::Vec3 top, float radius = 0.85f, int variant = 0);
/// A level pavement of columns that covers this width and length. A matte one, for a shot from high above that sees
/// the tops and hardly a sheen on the sides, costs less to draw.
engine::Node& AddRockFloor(engine::Node& parent, engine::Vec3 center, engine::Vec2 size, bool isMatte = false);
inline constexpr float kCliffHeight = 1.5f;
/// A wall of columns along a line on the floor. It rises in steps to the right of the way from `from` to `to`.
engine::Node& AddCliff(engine::Node& parent, engine::Vec3 from, engine::Vec3 to, float height = kCliffHeight,
                       bool castsShadows = true);
/// Lets the columns of what was added here drop their bevels and cracks, and their shores a band, while one unit of
/// them takes up less than this share of the picture's height. They are then about 40% cheaper, and at two pixels a
/// bevel hardly shows.
void PlainFromAfar(engine::Node& rocks, float below);
/// A dark skyline along a line on the floor, for the far distance.
engine::Node& AddSpires(engine::Node& parent, engine::Vec3 from, engine::Vec3 to);

}  // namespace game::art
