#pragma once

#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/scene/node.h"
#include "game/art/palette.h"

// Heaven's masonry.
namespace game::art {

/// How far a dais raises whoever stands on it.
inline constexpr float kDaisHeight = 0.3f;

/// A fluted column with a golden dome, about 1 wide; `height` is that of its capital, and the dome adds 1.
engine::MeshData DomedColumn(float height);
engine::Node& AddColumn(engine::Node& parent, engine::Vec3 foot, float height = 2.9f, float scale = 1);

/// A round carpeted platform of marble and gold. Its top is kDaisHeight above `foot`.
engine::Node& AddDais(engine::Node& parent, engine::Vec3 foot, float radius = 1.28f,
                      engine::Color carpet = colors::kHeavenBlue);
/// A round step 1 high, carpeted all over and piped with gold: a plain ground for white and golden things.
engine::Node& AddRoundStep(engine::Node& parent, engine::Vec3 top, float radius, engine::Color carpet);
/// A gold-edged carpet that winds smoothly through these points. Two make a straight one, or a rug.
engine::Node& AddCarpet(engine::Node& parent, const std::vector<engine::Vec3>& points, float width = 1.7f,
                        engine::Color color = colors::kHeavenBlue);

}  // namespace game::art
