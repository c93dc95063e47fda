/*
 * Evaluates easing curves in two forms. The named ones are looked up in a table indexed by the
 * Ease value, so the table and the enum must keep the same order. A Curve instead joins its own
 * points with cubic pieces, whose slopes SlopeAt derives from the neighbouring points.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/math.h"

namespace engine {
namespace {

using Function = float (*)(const float&);

/// glm's own jumps at the start and half way.
float InOutBounce(const float& t)
{
    // Two half-size bounces that meet at 0.5 when t is 0.5.
    return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
}

// One full swing: 1 at a quarter, -1 at three quarters.
float Shake(const float& t)
{
    return SinDegrees(360 * t);
}

float Punch(const float& t)
{
    constexpr float kSwings = 3;
    // Three swings that die away with the square of the time left: at t = 0.25 the sine is -1 and
    // the result -0.5625.
    return SinDegrees(360 * kSwings * t) * (1 - t) * (1 - t);
}

/// In the order of Ease.
constexpr std::array<Function, static_cast<std::size_t>(Ease::Punch) + 1> kCurves{
    glm::linearInterpolation<float>,
    glm::sineEaseIn<float>,
    glm::sineEaseOut<float>,
    glm::sineEaseInOut<float>,
    glm::quadraticEaseIn<float>,
    glm::quadraticEaseOut<float>,
    glm::quadraticEaseInOut<float>,
    glm::cubicEaseIn<float>,
    glm::cubicEaseOut<float>,
    glm::cubicEaseInOut<float>,
    glm::quarticEaseIn<float>,
    glm::quarticEaseOut<float>,
    glm::quarticEaseInOut<float>,
    glm::quinticEaseIn<float>,
    glm::quinticEaseOut<float>,
    glm::quinticEaseInOut<float>,
    glm::exponentialEaseIn<float>,
    glm::exponentialEaseOut<float>,
    glm::exponentialEaseInOut<float>,
    glm::circularEaseIn<float>,
    glm::circularEaseOut<float>,
    glm::circularEaseInOut<float>,
    glm::backEaseIn<float>,
    glm::backEaseOut<float>,
    glm::backEaseInOut<float>,
    glm::elasticEaseIn<float>,
    glm::elasticEaseOut<float>,
    glm::elasticEaseInOut<float>,
    glm::bounceEaseIn<float>,
    glm::bounceEaseOut<float>,
    InOutBounce,
    Shake,
    Punch,
};

}  // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are exact, so that a tween lands on its target whatever the curve's rounding.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
    }
    return kCurves.at(static_cast<std::size_t>(ease))(t);
}

float Curve::Evaluate(float time) const
{
    if (_points.empty()) {
        return 0;
    }
    // The next point is strictly later than the time and the one before it is not, so the span
    // below is above zero even when points share a time.
    const auto next = std::ranges::upper_bound(_points, time, {}, &Point::Time);
    if (next == _points.begin() || next == _points.end()) {
        return next == _points.begin() ? _points.front().Value : _points.back().Value;
    }

    // A cubic between the two points, with their slopes.
    const auto index = static_cast<std::size_t>(next - _points.begin());
    const Point& from = _points[index - 1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // SmoothStep alone would be level at both points; this term adds their slopes and vanishes at
    // either end. For the line from (0, 0) to (1, 1) at 0.25, 0.15625 + 0.09375 gives exactly
    // 0.25.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index)) * span;
    return from.Value + (next->Value - from.Value) * SmoothStep(0, 1, t) + bend;
}

float Curve::SlopeAt(std::size_t index) const
{
    // The slope of the straight line to the following point, or 0 if both have the same time.
    const auto chord = [this](std::size_t from) {
        const float span = _points[from + 1].Time - _points[from].Time;
        return span > 0 ? (_points[from + 1].Value - _points[from].Value) / span : 0;
    };
    // An end point has one neighbour, so it takes that segment's slope. Evaluate comes here only
    // with two points or more.
    if (index == 0 || index + 1 == _points.size()) {
        return chord(index == 0 ? 0 : index - 1);
    }
    // The harmonic mean never overshoots either neighbour.
    const float before = chord(index - 1);
    const float after = chord(index);
    // Slopes of 1 and 3 give 1.5. If they differ in sign or one is 0, the point is a turning point
    // or borders a flat stretch, and stays level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
