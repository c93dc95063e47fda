/*
 * Casts a ray through a screen point to find where it meets a level plane.
 */
#include "game/face/input_position_util.h"

#include <cmath>

#include "engine/render/camera.h"

namespace game::InputPositionUtil {

engine::Vec3 ScreenToWorldPosition(engine::Vec2 screenPosition, const engine::Camera& camera, float planeY)
{
    constexpr float kLevel = 1e-6f;
    const engine::Ray ray = camera.ScreenPointToRay(screenPosition);
    const float slope = std::abs(ray.Direction.y);
    // The slope is the height lost per unit of distance: from y 10 to plane 0 at slope 0.5, the
    // point lies 20 along the ray.
    return slope < kLevel ? ray.Origin : ray.At((ray.Origin.y - planeY) / slope);
}

}  // namespace game::InputPositionUtil
