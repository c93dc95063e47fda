#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = kForward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An endless plane through a point.
struct Plane {
    Vec3 Point{0};
    Vec3 Normal = kUp;

    /// Where the ray meets the plane; nothing if it runs parallel or points away.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    bool Contains(Vec3 point) const { return Clamp(point) == point; }
    Vec3 Clamp(Vec3 point) const { return glm::clamp(point, Min, Max); }
    /// The smallest axis-aligned box that holds this one once moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle; Min is its bottom left.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    bool Contains(Vec2 point) const { return glm::clamp(point, Min, Max) == point; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
};

}  // namespace engine
