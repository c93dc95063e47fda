#pragma once

#include "engine/render/camera.h"
#include "game/art/scenery/sky.h"

namespace game::art {

/// Where a camera stands, told by what it looks at.
///
/// The standard shot sees the floor from z = -6.5 (4 wide) through z = 0 (6 wide, at 37% of the screen's height) to
/// z = 10 (10 wide, at 59%). A character at z = -3 fills a fifth of the height.
struct Shot {
    engine::Vec3 Target{0, 1.5f, 0};
    float Distance = kViewDistance;
    /// Degrees downwards, and to the right.
    float Pitch = 18;
    float Yaw = 0;
    float FieldOfView = 38;

    engine::Pose ToPose() const;
};

/// Makes a child with a camera that shows the sky.
engine::Camera& AddStageCamera(engine::Node& parent, const Shot& shot = {});

}  // namespace game::art
