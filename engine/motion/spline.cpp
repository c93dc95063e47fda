/*
 * Evaluates a curve through the given points and lets callers address it by distance. The
 * constructor samples the curve into a table of running lengths. FractionAt looks a distance up
 * there, and Evaluate turns the resulting fraction into a point.
 */
#include "engine/motion/spline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerSpan = 32;
/// The share of a span over which a direction is measured.
constexpr float kDirectionStep = 0.02f;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : _points(std::move(points)), _distances{0}
{
    if (_points.size() < 2) {
        throw std::invalid_argument("A spline needs at least two points");
    }
    // Three points make two spans, so 64 samples and, with the leading 0, 65 distances.
    const int samples = kSamplesPerSpan * (static_cast<int>(_points.size()) - 1);
    Vec3 previous = _points.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / static_cast<float>(samples));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::PointAt(float distance) const
{
    // On a curve of length 10, distance 12 gives 2 and distance -3 gives -3, which moves the point
    // backwards from the start.
    const float beyond = distance - std::clamp(distance, 0.0f, Length());
    return Evaluate(FractionAt(distance)) + DirectionAt(distance) * beyond;
}

Vec3 Spline::DirectionAt(float distance) const
{
    const float fraction = FractionAt(distance);
    // Dividing by the spans keeps the step the same share of one span: with five points it is
    // 0.005 of the whole.
    const float step = kDirectionStep / static_cast<float>(_points.size() - 1);
    return Normalized(Evaluate(fraction + step) - Evaluate(fraction - step));
}

Pose Spline::PoseAt(float distance, Vec3 offset) const
{
    const Quat heading = LookRotation(DirectionAt(distance));
    return {.Position = PointAt(distance) + heading * offset, .Euler = ToEuler(heading)};
}

Vec3 Spline::Evaluate(float fraction) const
{
    // Catmull-Rom, with the neighbours that the ends lack mirrored from the ones they have.
    const int last = static_cast<int>(_points.size()) - 1;
    // Four points at fraction 0.5 give span 1 and s 0.5. The clamp keeps fraction 1 in the last
    // span, and lets fractions slightly outside 0 to 1 extend the end spans, as DirectionAt needs.
    const int span = std::clamp(static_cast<int>(fraction * static_cast<float>(last)), 0, last - 1);
    const float s = fraction * static_cast<float>(last) - static_cast<float>(span);
    const Vec3 b = _points[span];
    const Vec3 c = _points[span + 1];
    const Vec3 a = span > 0 ? _points[span - 1] : b * 2.0f - c;
    const Vec3 d = span + 2 <= last ? _points[span + 2] : c * 2.0f - b;
    return b + 0.5f * s * (c - a + s * (2.0f * a - 5.0f * b + 4.0f * c - d + s * (3.0f * (b - c) + d - a)));
}

float Spline::FractionAt(float distance) const
{
    // Leaving out both ends of the table keeps after[-1] and *after valid for any distance. With
    // distances 0, 2 and 5, distance 3 lies a third of the way into the second interval, so the
    // fraction is 1.33 / 2, about 0.67.
    const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const float sample = static_cast<float>(after - _distances.begin() - 1) + InverseLerp(after[-1], *after, distance);
    return sample / static_cast<float>(_distances.size() - 1);
}

}  // namespace engine
