#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A smooth curve through points, measured along its length. Beyond both ends it runs straight on.
class Spline {
public:
    /// Throws std::invalid_argument for fewer than two points.
    explicit Spline(std::vector<Vec3> points);

    /// Its length, and the point and the direction at a distance along it.
    float Length() const { return _distances.back(); }
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// A place beside the curve, facing along it. The offset is to the right, upwards and ahead.
    Pose PoseAt(float distance, Vec3 offset = Vec3(0)) const;

    /// The point at a fraction of the way, when every span between two points counts as equally long.
    Vec3 Evaluate(float fraction) const;

private:
    float FractionAt(float distance) const;

    std::vector<Vec3> _points;
    /// The length up to each of many evenly spaced fractions.
    std::vector<float> _distances;
};

}  // namespace engine
