#include "engine/physics/bullet/continuous_collision.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/bullet/bullet_math.h"

namespace engine {
namespace {

bool Overlap(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

Bounds Union(const Bounds& a, const Bounds& b)
{
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

bool CanBeSwept(const ColliderProxy& collider)
{
    return !collider.Source->IsTrigger && collider.Shape().isConvex();
}

const btConvexShape& ConvexOf(const ColliderProxy& collider)
{
    return static_cast<const btConvexShape&>(collider.Shape());
}

/// A move shorter than half the collider's thinnest side cannot carry it past anything: wherever it ends, it still
/// overlaps what it met, and the contact there pushes them apart.
bool MovesFarEnough(const ColliderProxy& mover, const btTransform& to)
{
    const Vec3 size = mover.WorldBounds().Size();
    const float thinnest = std::min({size.x, size.y, size.z});
    return to.getOrigin().distance(mover.Transform().getOrigin()) > thinnest / 2;
}

/// The share of the move from the collider's place to `to` at which it would first touch `other`, which stays put.
float ShareBefore(const ColliderProxy& mover, const btTransform& to, const ColliderProxy& other)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btContinuousConvexCollision cast(&ConvexOf(mover), &ConvexOf(other), &simplex, &depth);
    btConvexCast::CastResult result;
    const btTransform& still = other.Transform();
    return cast.calcTimeOfImpact(mover.Transform(), to, still, still, result) ? result.m_fraction : 1;
}

}  // namespace

float ShareBeforeImpact(const BodyProxy& body, const std::list<ColliderProxy>& colliders, const CollisionFilter& filter)
{
    const btTransform startToEnd = body.PredictedNodeTransform() * body.NodeTransform().inverse();
    float share = 1;
    for (const ColliderProxy& mover : colliders) {
        if (mover.Body() != &body || !mover.IsPushable() || !CanBeSwept(mover)) {
            continue;
        }
        const btTransform to = startToEnd * mover.Transform();
        if (!MovesFarEnough(mover, to)) {
            continue;
        }
        const Bounds path = Union(mover.WorldBounds(), BoundsOf(mover.Shape(), to));
        for (const ColliderProxy& other : colliders) {
            // What it already overlaps is left to the contacts that this step has found.
            if (other.Body() == &body || !CanBeSwept(other) || !Overlap(path, other.WorldBounds()) ||
                Overlap(mover.WorldBounds(), other.WorldBounds()) || !filter.Allows(*mover.Source, *other.Source)) {
                continue;
            }
            share = std::min(share, ShareBefore(mover, to, other));
        }
    }
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace engine
