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

}  // namespace engine
