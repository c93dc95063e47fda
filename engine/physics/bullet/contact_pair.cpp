#include "engine/physics/bullet/contact_pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/bullet_math.h"

namespace engine {
namespace {

Vec3 VelocityOf(const ColliderProxy& collider)
{
    return collider.Body() != nullptr ? collider.Body()->Source->Velocity : Vec3(0);
}

btCollisionObjectWrapper Wrapped(const ColliderProxy& collider)
{
    return {nullptr, &collider.Shape(), &collider.Carrier(), collider.Transform(), -1, -1};
}

const btCylinderShape* DrumOf(const ColliderProxy& collider)
{
    constexpr int kAlongY = 1;
    const btCollisionShape& shape = collider.Shape();
    const auto* drum =
        shape.getShapeType() == CYLINDER_SHAPE_PROXYTYPE ? static_cast<const btCylinderShape*>(&shape) : nullptr;
    return drum != nullptr && drum->getUpAxis() == kAlongY ? drum : nullptr;
}

/// Whether two drums whose axes are nearly parallel, as coins in a heap, lie farther apart than the reach, along the
/// first one's axis or across it. Most neighbours in a heap do, and telling so costs a small part of finding their
/// closest points. False whenever it cannot tell.
bool AreDrumsApart(const ColliderProxy& first, const ColliderProxy& second, float reach)
{
    /// The cosine of about 25 degrees: beyond it the bounds below grow too loose to tell much.
    constexpr btScalar kNearlyParallel = 0.9f;

    const btCylinderShape* a = DrumOf(first);
    const btCylinderShape* b = DrumOf(second);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const btVector3 axis = first.Transform().getBasis().getColumn(1);
    const btScalar cosine = std::abs(axis.dot(second.Transform().getBasis().getColumn(1)));
    if (cosine < kNearlyParallel) {
        return false;
    }
    const btScalar sine = std::sqrt(std::max(btScalar(0), 1 - cosine * cosine));
    const btVector3 sizeA = a->getHalfExtentsWithMargin();
    const btVector3 sizeB = b->getHalfExtentsWithMargin();
    // The second drum lies within these of its middle, along the first one's axis and away from the line through its
    // middle parallel to that axis.
    const btScalar alongB = sizeB.y() * cosine + sizeB.x() * sine;
    const btScalar acrossB = sizeB.x() + sizeB.y() * sine;
    const btVector3 gap = second.Transform().getOrigin() - first.Transform().getOrigin();
    const btScalar along = gap.dot(axis);
    const btScalar across = (gap - axis * along).length();
    return std::abs(along) > sizeA.y() + alongB + reach || across > sizeA.x() + acrossB + reach;
}

}  // namespace

void ContactPair::Test(std::vector<btPersistentManifold*>& toSolve)
{
    _wasTested = true;
    if (_first.Source->IsTrigger || _second.Source->IsTrigger) {
        FindPoints();
        _touch = ReadPoints(0) ? Touch::Trigger : Touch::None;
    } else if (AreDrumsApart(_first, _second, kReach)) {
        _touch = Touch::None;
    } else if (CanPush() || _reportedTouch == Touch::Solid) {
        FindPoints();
        _touch = ReadPoints(kReach) ? Touch::Solid : Touch::None;
    }
    for (int i = 0; _touch == Touch::Solid && CanPush() && i < _manifolds.size(); ++i) {
        toSolve.push_back(_manifolds[i]);
    }
}

void ContactPair::WakeSleepers() const
{
    for (const ColliderProxy* side : {&_first, &_second}) {
        if (side->Body() != nullptr) {
            side->Body()->Rouse();
        }
    }
}

bool ContactPair::IsStill() const
{
    const auto isStill = [](const ColliderProxy& collider) {
        return collider.Body() == nullptr || collider.Body()->IsAsleep();
    };
    return isStill(_first) && isStill(_second);
}

void ContactPair::Keep()
{
    _wasTested = true;
    _touch = _reportedTouch;
}

bool ContactPair::Conclude(std::vector<ContactReport>& reports)
{
    const auto report = [&](Touch kind, ContactPhase phase) {
        // The contacts of a body turned kinematic are kept in silence, so that turning it back is no news either.
        if (kind == Touch::Trigger || (kind == Touch::Solid && CanPush())) {
            reports.push_back({_first.Source, _second.Source, kind, phase, _impact});
        }
    };
    if (_touch == _reportedTouch) {
        report(_touch, ContactPhase::Stay);
    } else {
        report(_reportedTouch, ContactPhase::Exit);
        report(_touch, ContactPhase::Enter);
    }
    _reportedTouch = std::exchange(_touch, Touch::None);
    return std::exchange(_wasTested, false);
}

void ContactPair::FindPoints()
{
    if (const std::uint32_t revisions = _first.Revision() + _second.Revision(); revisions != _revisions) {
        _revisions = revisions;
        ForgetPoints();
    }

    const btCollisionObjectWrapper first = Wrapped(_first);
    const btCollisionObjectWrapper second = Wrapped(_second);
    if (_algorithm == nullptr) {
        _algorithm = _dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&first, &second);
    _algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    _manifolds.resize(0);
    _algorithm->getAllContactManifolds(_manifolds);
}

void ContactPair::ForgetPoints()
{
    if (_algorithm != nullptr) {
        _algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(std::exchange(_algorithm, nullptr));
    }
}

/// Gives every point the pair's friction and bounce, and notes the deepest; false if none is within reach.
bool ContactPair::ReadPoints(float reach)
{
    bool found = false;
    for (int i = 0; i < _manifolds.size(); ++i) {
        btPersistentManifold& manifold = *_manifolds[i];
        const float towardsFirst = manifold.getBody0() == &_first.Carrier() ? 1 : -1;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            btManifoldPoint& point = manifold.getContactPoint(k);
            point.m_combinedFriction = (_first.Source->Friction + _second.Source->Friction) / 2;
            point.m_combinedRestitution = (_first.Source->Bounciness + _second.Source->Bounciness) / 2;
            if (point.getDistance() <= reach) {
                found = true;
                reach = point.getDistance();
                _impact = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * towardsFirst,
                           VelocityOf(_second) - VelocityOf(_first)};
            }
        }
    }
    return found;
}

}  // namespace engine
