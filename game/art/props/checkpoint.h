#pragma once

#include <vector>

#include "engine/scene/node.h"

// The furniture of a post where souls are stopped and looked over. Each stands on y = 0 at its node.
namespace game::art {

/// A striped barrier: a post, and an arm hinged on its top that reaches `length` along +x. Returns the hinge, which
/// turns about z to lift the arm.
engine::Node& AddBarrier(engine::Node& parent, const engine::Pose& pose, float length);
/// A guard's booth about 1.2 wide and 2 high, with its window and its lamp facing +z.
engine::Node& AddBooth(engine::Node& parent, const engine::Pose& pose);
/// Short golden posts along these points, with a velvet rope slung between each two.
engine::Node& AddQueueRail(engine::Node& parent, const std::vector<engine::Vec3>& posts);

}  // namespace game::art
