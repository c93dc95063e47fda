/*
 * Keeps a Bullet object in step with a collider's shape and place, records which body carries it,
 * and casts rays against it. Sync comes first, since AttachTo measures from the transform it sets
 * and Raycast relies on its shape and bounds. Both raise the revision when remembered contact
 * points no longer fit.
 */
#include "engine/physics/bullet/collider_proxy.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/bullet_math.h"

namespace engine {
namespace {

/// The distances at which a ray enters and leaves a box; the first is the larger if it misses.
Vec2 SpanInside(const Bounds& box, const Ray& ray, float maxDistance)
{
    Vec2 span(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.Min[axis] - ray.Origin[axis];
        const float toMax = box.Max[axis] - ray.Origin[axis];
        if (const float pace = ray.Direction[axis]; pace != 0) {
            // Each axis narrows the span; min and max sort the two faces for a ray going either
            // way. From 5 with direction -1, a box from 2 to 4 is entered at 1 and left at 3.
            span.x = std::max(span.x, std::min(toMin / pace, toMax / pace));
            span.y = std::min(span.y, std::max(toMin / pace, toMax / pace));
        } else if (toMin > 0 || toMax < 0) {
            // A ray parallel to these faces and outside them can never enter, and the reversed
            // span says so.
            return {1, 0};
        }
    }
    return span;
}

}  // namespace

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform)
{
    btVector3 min;
    btVector3 max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

void ColliderProxy::Sync()
{
    const Collider& collider = *Source;
    const Node& node = collider.Node();
    // Refresh runs even if the node has not moved, as the collider's own size may have changed. It
    // makes a shape on the first call, so the early return below cannot skip the first placing.
    if (_shape.Refresh()) {
        _placed.setCollisionShape(&_shape.Get());
        ++_revision;
    } else if (node.WorldMatrix() == _syncedMatrix && collider.Center == _syncedCenter) {
        return;
    }
    _syncedMatrix = node.WorldMatrix();
    _syncedCenter = collider.Center;
    _placed.setWorldTransform(ToBullet(node.ToWorld(collider.Center), node.Rotation()));
    _bounds = BoundsOf(Shape(), Transform());
}

void ColliderProxy::AttachTo(BodyProxy* body)
{
    constexpr float kNoticeableShift = 0.005f;

    const bool isPushable = body != nullptr && body->IsDynamic() && !Source->IsTrigger;
    const btVector3 offset = isPushable ? body->NodeTransform().invXform(Transform().getOrigin()) : btVector3(0, 0, 0);
    // The stored offset changes only here, so slow drift adds up: of shifts of 0.002 in one
    // direction, the third reaches 0.006 and counts.
    if (body != _body || isPushable != _isPushable || offset.distance(_offsetInBody) > kNoticeableShift) {
        _body = body;
        _isPushable = isPushable;
        _offsetInBody = offset;
        ++_revision;
    }
}

const btCollisionObject& ColliderProxy::Carrier() const
{
    // AttachTo sets a pushable collider only together with a body, so the pointer is not null
    // here.
    return _isPushable ? _body->Simulated() : _placed;
}

std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance)
{
    // Bullet's answer is only as exact as the ray is short, so it gets just the part near the collider.
    constexpr float kRunUp = 0.1f;
    const Vec2 span = SpanInside({_bounds.Min - kRunUp, _bounds.Max + kRunUp}, ray, maxDistance);
    // Also turns away a span of no length, which would leave Bullet a ray without direction.
    if (!(span.x < span.y)) {
        return std::nullopt;
    }

    const btTransform from = ToBullet(ray.At(span.x), kNoRotation);
    const btTransform to = ToBullet(ray.At(span.y), kNoRotation);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &_placed, &Shape(), Transform(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction is of the shortened ray: halfway along a span from 3 to 5 is a distance of 4.
    const float distance = Lerp(span.x, span.y, result.m_closestHitFraction);
    return RaycastHit{*Source, ray.At(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

}  // namespace engine
