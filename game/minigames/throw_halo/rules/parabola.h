#pragma once

#include "engine/core/geometry.h"

namespace game::throw_halo {

/// The point of the ray's whole line that is nearest to a point.
engine::Vec3 ClosestPointInLine(const engine::Ray& ray, engine::Vec3 point);
float DistanceToLine(const engine::Ray& ray, engine::Vec3 point);

/// y = Ax² + Bx + C, over a stretch of some length.
struct Parabola2D {
    float A = 0;
    float B = 0;
    float C = 0;
    float Length = 0;

    /// Its length is the distance from the first point to the third.
    static Parabola2D Through(engine::Vec2 first, engine::Vec2 second, engine::Vec2 third);

    float At(float x) const { return (A * x + B) * x + C; }
    /// A straight line has none, and answers its point at x = 0.
    engine::Vec2 Vertex() const;
};

/// One arc, from a start through a mid point to an end.
class Parabola3D {
public:
    Parabola3D(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end);

    /// Of the two straight lines that join its points.
    float Length() const { return _length; }
    /// Beyond its length the curve goes on past the end.
    engine::Vec3 GetPositionAtLength(float length) const;
    engine::Vec3 GetHighestPoint() const;

private:
    engine::Vec3 _start;
    engine::Vec3 _end;
    float _length;
    /// The points lie almost on one vertical line, so the flight goes straight up and down.
    bool _tooClose;
    /// How far the arc stands off its chord, and in which direction.
    Parabola2D _profile;
    engine::Vec3 _bulge{0};
};

namespace MathParabola {

/// A hop of this height between two points, in two or three dimensions, for t from 0 to 1.
template <class Vector>
Vector Parabola(Vector start, Vector end, float height, float t)
{
    Vector point = engine::Lerp(start, end, t);
    point.y += 4 * height * t * (1 - t);
    return point;
}

}  // namespace MathParabola

}  // namespace game::throw_halo
