#pragma once

#include "engine/scene/node.h"

namespace game::art {

/// A soap bubble of radius 1. Children of its node are seen inside it.
engine::Node& AddBubble(engine::Node& parent, const engine::Pose& pose = {});

}  // namespace game::art
