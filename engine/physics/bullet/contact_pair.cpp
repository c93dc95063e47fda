#include "engine/physics/bullet/contact_pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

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

}  // namespace

void ContactPair::Test(std::vector<btPersistentManifold*>& toSolve)
{
    _wasTested = true;
    if (_first.Source->IsTrigger || _second.Source->IsTrigger) {
        FindPoints();
        _touch = ReadPoints(0) ? Touch::Trigger : Touch::None;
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
