#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace game::InputPositionUtil {

/// The point of the level plane at this height that lies under a point of the screen, for a camera that looks down on
/// it. A ray that runs level gives its own origin.
engine::Vec3 ScreenToWorldPosition(engine::Vec2 screenPosition, const engine::Camera& camera, float planeY);

}  // namespace game::InputPositionUtil
