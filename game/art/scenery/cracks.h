#pragma once

#include "engine/scene/node.h"

namespace game::art {

/// Glowing cracks that wander over a floor of this width and length, lying just on it, with the heat that rises from
/// the widest. Any number is a variant.
engine::Node& AddLavaCracks(engine::Node& parent, engine::Vec3 center, engine::Vec2 size, int count, int variant = 0);

}  // namespace game::art
