#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// The standard easing curves. All run from 0 to 1 except Shake and Punch, which swing about 0 and end there.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Shake,
    Punch,
};

/// The curve's value at t, which is held to 0..1.
float Evaluate(Ease ease, float t);

/// A hand-made curve: smooth through its points, level at each turning point and beyond both ends.
class Curve {
public:
    /// A point that the curve passes through.
    struct Point {
        /// The time, and the value there.
        float Time = 0;
        float Value = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0}, {1, 1}}) {}
    /// The points must be in order of time.
    Curve(std::initializer_list<Point> points) : _points(points) {}

    /// The curve's value at this time.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Point> _points;
};

}  // namespace engine
