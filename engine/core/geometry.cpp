/*
 * Computes where a ray meets a plane and which axis-aligned box encloses a transformed one.
 */
#include "engine/core/geometry.h"

#include <cmath>

namespace engine {

std::optional<Vec3> Plane::Intersect(const Ray& ray) const
{
    constexpr float kParallel = 1e-6f;
    const float approach = glm::dot(ray.Direction, Normal);
    if (std::abs(approach) < kParallel) {
        return std::nullopt;
    }
    const float distance = glm::dot(Point - ray.Origin, Normal) / approach;
    return distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Each world axis gains the reach of every local axis along it.
    const Vec3 center(matrix * Vec4(Center(), 1));
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        // The absolute values keep opposite signs from cancelling: a square of side 2 turned by 45
        // degrees reaches 0.707 + 0.707 = 1.414 each way.
        reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] * 0.5f);
    }
    return {center - reach, center + reach};
}

}  // namespace engine
