#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace game::pit_and_portal {

/// A paved floor over this area of x and z, with a real hole wherever the pit is, as wide as the pit's scale makes it.
engine::Node& AddHoledFloor(engine::Node& parent, const engine::Rect& area, const engine::Node& pit, float holeRadius);

}  // namespace game::pit_and_portal
