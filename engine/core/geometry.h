#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A half-line; the direction has length 1.
struct Ray {
    /// Where it starts, and which way it goes.
    Vec3 Origin{0};
    Vec3 Direction = kForward;

    /// The point at this distance along it.
    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An endless plane through a point.
struct Plane {
    /// A point on the plane, and the direction that it faces.
    Vec3 Point{0};
    Vec3 Normal = kUp;

    /// Where the ray meets the plane; nothing if it runs parallel or points away.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    /// Its lowest and highest corners.
    Vec3 Min{0};
    Vec3 Max{0};

    /// Its middle and its extent along each axis.
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    /// Whether the point is inside or on its surface.
    bool Contains(Vec3 point) const { return Clamp(point) == point; }
    /// The nearest point of the box.
    Vec3 Clamp(Vec3 point) const { return glm::clamp(point, Min, Max); }
    /// The smallest axis-aligned box that holds this one once moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle; Min is its bottom left.
struct Rect {
    /// Its bottom left and top right corners.
    Vec2 Min{0};
    Vec2 Max{0};

    /// Its middle and its extent along each axis.
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    /// Whether the point is inside or on its edge.
    bool Contains(Vec2 point) const { return glm::clamp(point, Min, Max) == point; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
};

}  // namespace engine
