/*
 * Moves a node along a path's spline and turns it to face along the curve. The path builds its
 * spline in world space on first use and keeps it, so later changes to its points or node take
 * effect only through Rebuild.
 */
#include "engine/motion/spline_follower.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

void SplinePath::Rebuild()
{
    std::vector<Vec3> inWorld;
    for (const Vec3& point : Points) {
        inWorld.push_back(Node().ToWorld(point));
    }
    _shape = Spline(std::move(inWorld));
}

const Spline& SplinePath::Shape()
{
    if (!_shape) {
        Rebuild();
    }
    return *_shape;
}

float SplineFollower::Fraction() const
{
    return InverseLerp(0, Path->Shape().Length(), Distance);
}

void SplineFollower::OnUpdate()
{
    // The follower halts at either end, and a negative speed takes it back towards the start.
    Distance = std::clamp(Distance + Speed * Time::Delta(), 0.0f, Path->Shape().Length());
    Place();
}

void SplineFollower::Place()
{
    const Spline& shape = Path->Shape();
    Node().SetPosition(shape.PointAt(Distance)).SetRotation(LookRotation(shape.DirectionAt(Distance)));
}

}  // namespace engine
