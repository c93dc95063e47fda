#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <vector>

#include "engine/physics/bullet/contact_report.h"

namespace engine {

/// Two colliders that are near each other. It remembers their contact points, which is what keeps a pile steady.
class ContactPair {
public:
    /// Solids count as touching within this gap.
    static constexpr float kReach = 0.02f;

    ContactPair(const ColliderProxy& first, const ColliderProxy& second, btDispatcher& dispatcher)
        : _first(first), _second(second), _dispatcher(dispatcher)
    {
    }
    ~ContactPair() { ForgetPoints(); }
    ContactPair(const ContactPair&) = delete;
    ContactPair& operator=(const ContactPair&) = delete;

    bool HasLostACollider() const { return _first.Source.IsOver() || _second.Source.IsOver(); }
    /// Wakes whatever sleeps on either side, as when the other side goes away.
    void WakeSleepers() const;

    /// Finds out whether the two touch in this step, and adds the points at which they must be pushed apart.
    void Test(std::vector<btPersistentManifold*>& toSolve);
    /// Carries the contact over unchanged through a step in which nothing of the two moves, as between a sleeping body
    /// and the floor that it lies on.
    void Keep();
    bool WasTested() const { return _wasTested; }
    /// Neither of the two belongs to a body that is awake.
    bool IsStill() const;
    /// Whether they touch as solids in this step, and whether they did in the one before but do no longer.
    bool Touches() const { return _touch == Touch::Solid; }
    bool CameApart() const { return _reportedTouch == Touch::Solid && _touch != Touch::Solid; }
    /// Ends the step with a report of what changed. False if the pair was not tested, and so has come apart.
    bool Conclude(std::vector<ContactReport>& reports);

private:
    void FindPoints();
    void ForgetPoints();
    bool ReadPoints(float reach);
    bool CanPush() const { return _first.IsPushable() || _second.IsPushable(); }

    const ColliderProxy& _first;
    const ColliderProxy& _second;
    btDispatcher& _dispatcher;

    /// Lives in the dispatcher's pool, and owns the manifolds.
    btCollisionAlgorithm* _algorithm = nullptr;
    btManifoldArray _manifolds;
    std::uint32_t _revisions = 0;

    bool _wasTested = false;
    Touch _touch = Touch::None;
    Touch _reportedTouch = Touch::None;
    Impact _impact;
};

}  // namespace engine
