/*
 * Turns three points in space into one flight curve. Parabola3D measures how far the mid point
 * stands off the chord from start to end, fits a flat parabola to that, and later adds its height
 * to a point moving along the chord. Points almost on one vertical line have no usable chord on
 * the ground, so they are treated apart.
 */
#include "game/minigames/throw_halo/rules/parabola.h"

namespace game::throw_halo {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kNegligible = 0.00001f;
constexpr float kAlmostVertical = 0.1f;
/// A vertical arc has no chord to measure along, so its profile spans this instead.
constexpr float kVerticalSpan = 2;

bool IsAboveOrBelow(Vec3 a, Vec3 b)
{
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)) < kAlmostVertical;
}

}  // namespace

Vec3 ClosestPointInLine(const engine::Ray& ray, Vec3 point)
{
    // The dot product is a distance along the ray only if its direction has unit length. It may be
    // negative, which gives a point behind the origin.
    return ray.At(glm::dot(ray.Direction, point - ray.Origin));
}

float DistanceToLine(const engine::Ray& ray, Vec3 point)
{
    return glm::length(glm::cross(ray.Direction, point - ray.Origin));
}

Parabola2D Parabola2D::Through(Vec2 first, Vec2 second, Vec2 third)
{
    // Two points at the same x would make a slope divide by zero, so all three are moved by
    // different tiny amounts.
    if (first.x == second.x || first.x == third.x || second.x == third.x) {
        first.x += kNegligible;
        second.x += 2 * kNegligible;
        third.x += 3 * kNegligible;
    }
    // Far from the origin, floats are too coarse for that nudge to part the points.
    const auto ratio = [](float rise, float run) { return run != 0 ? rise / run : 0; };
    const float firstSlope = ratio(second.y - first.y, second.x - first.x);
    const float secondSlope = ratio(third.y - second.y, third.x - second.x);
    // The change between the two slopes gives A. For (0,0), (1,1), (2,0) the slopes are 1 and -1,
    // so A is -2/2 = -1, B is 1 + 1 = 2 and C is 0.
    const float a = ratio(secondSlope - firstSlope, third.x - first.x);
    const float b = firstSlope - a * (first.x + second.x);
    return {a, b, first.y - (a * first.x + b) * first.x, glm::distance(first, third)};
}

Vec2 Parabola2D::Vertex() const
{
    const float x = A != 0 ? -B / (2 * A) : 0;
    return {x, At(x)};
}

Parabola3D::Parabola3D(Vec3 start, Vec3 mid, Vec3 end)
    : _start(start),
      _end(end),
      _length(glm::distance(start, mid) + glm::distance(mid, end)),
      _tooClose(IsAboveOrBelow(start, mid) && IsAboveOrBelow(mid, end))
{
    const float chord = glm::distance(start, end);
    if (_tooClose) {
        const auto sense = [start](Vec3 point) { return start.y > point.y ? -1.0f : 1.0f; };
        const float rise = sense(mid) * glm::distance((start + end) / 2.0f, mid);
        _profile = Parabola2D::Through({0, 0}, {kVerticalSpan / 2, rise}, {kVerticalSpan, sense(end) * chord});
        _bulge = engine::kUp;
        return;
    }
    // The foot splits the chord where the mid point stands over it, so the arc need not be
    // symmetrical.
    const Vec3 foot = ClosestPointInLine({start, engine::Normalized(end - start)}, mid);
    _profile = Parabola2D::Through({0, 0}, {glm::distance(start, foot), glm::distance(mid, foot)}, {chord, 0});
    const Vec3 apex = engine::Normalized(mid - foot) * _profile.Vertex().y;
    // A mid point on the chord gives no direction to bulge in; zero keeps the flight straight.
    _bulge = glm::length(apex) > kNegligible ? engine::Normalized(apex) : Vec3(0);
}

Vec3 Parabola3D::GetPositionAtLength(float length) const
{
    // Length is shared out evenly along the chord, not along the curve. With legs of 2.5 and 2.5,
    // a chord of 4 and a height of 1.5, length 1.25 is a share of 0.25: 1 along the chord and
    // 1.125 off it.
    const float share = _length > 0 ? length / _length : 0;
    const float span = _tooClose ? kVerticalSpan : glm::distance(_start, _end);
    const Vec3 point = _start + (_end - _start) * share + _bulge * _profile.At(share * span);
    return _tooClose ? Vec3(_start.x, point.y, _start.z) : point;
}

Vec3 Parabola3D::GetHighestPoint() const
{
    const float span = _profile.Length;
    const float climb = _end.y - _start.y;
    // Without a curve the highest point is one of the ends; a level line answers its start.
    if (_profile.A == 0 || span == 0) {
        return climb > 0 ? _end : _start;
    }
    // The chord's own climb is added to the profile as a slope, so the vertex is that of the real
    // height and shifts towards the higher end.
    const Vec2 apex = Parabola2D{_profile.A, _profile.B + climb / span, _profile.C + _start.y, span}.Vertex();
    const Vec3 below = _start + (_end - _start) * (apex.x / span);
    return {below.x, apex.y, below.z};
}

}  // namespace game::throw_halo
