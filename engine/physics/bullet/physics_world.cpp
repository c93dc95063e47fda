#include "engine/physics/bullet/physics_world.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/physics/bullet/continuous_collision.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// Bullet's default pools take megabytes; these overflow into the heap when they must.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

btContactSolverInfo SolverSettings(int iterations, int frictionDirections)
{
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kFixedStep;
    settings.m_numIterations = iterations;
    if (frictionDirections == 2) {
        settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    }
    // Overlaps are undone quickly and without adding speed: a node that is put into a pile shoves it, not blasts it.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.6f;
    settings.m_linearSlop = 0.002f;
    settings.m_warmstartingFactor = 1;
    // Anything slower than this comes to rest instead of bouncing.
    settings.m_restitutionVelocityThreshold = 1.5f;
    return settings;
}

/// Part of a body that is awake.
bool IsMoving(const ColliderProxy& collider)
{
    return collider.Body() != nullptr && !collider.Body()->IsAsleep();
}

/// Part of a kinematic body, or of one fast enough to shove a sleeping one.
bool IsPushing(const ColliderProxy& collider)
{
    constexpr float kWakingSpeed = 0.3f;
    const BodyProxy* body = collider.Body();
    return body != nullptr && !body->IsAsleep() &&
           (!body->IsDynamic() || glm::length(body->Source->Velocity) > kWakingSpeed ||
            glm::length(body->Source->AngularVelocity) > kWakingSpeed);
}

bool AreNear(const Bounds& a, const Bounds& b)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!(a.Min[axis] - b.Max[axis] <= ContactPair::kReach && b.Min[axis] - a.Max[axis] <= ContactPair::kReach)) {
            return false;
        }
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()), _dispatcher(&_configuration)
{
    // By default Bullet derives a contact's reach from the body's shape, and our bodies have none of their own.
    _dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    Application::Current().Schedule(FrameStage::PhysicsStep, {this, &PhysicsWorld::Step});
}

void PhysicsWorld::SyncColliders()
{
    DropStoppedColliders();
    for (ColliderProxy& collider : _colliders) {
        collider.Sync();
    }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers)
{
    const Ray unitRay{ray.Origin, Normalized(ray.Direction)};
    if (unitRay.Direction == Vec3(0)) {
        return {};
    }
    SyncColliders();
    std::vector<RaycastHit> hits;
    for (ColliderProxy& collider : _colliders) {
        if ((layers & MaskOf(collider.Source->Node().Layer())) == 0) {
            continue;
        }
        if (const std::optional<RaycastHit> hit = collider.Raycast(unitRay, maxDistance)) {
            hits.push_back(*hit);
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

void PhysicsWorld::Step()
{
    if (_bodies.empty()) {
        DropStoppedColliders();
        return;
    }
    SyncColliders();
    AssembleBodies();
    std::vector<btPersistentManifold*> contacts = TestPairs();
    MoveBodies(contacts);
    DeliverReports();
}

void PhysicsWorld::DropStoppedColliders()
{
    const auto hasStopped = [](const ColliderProxy& collider) { return collider.Source.IsOver(); };
    if (std::ranges::any_of(_colliders, hasStopped)) {
        std::erase_if(_pairs, [](const auto& entry) {
            // What lay asleep on a collider that has gone has to find out whether it still lies on anything.
            if (entry.second.HasLostACollider()) {
                entry.second.WakeSleepers();
                return true;
            }
            return false;
        });
        std::erase_if(_colliders, hasStopped);
    }
}

void PhysicsWorld::AssembleBodies()
{
    std::unordered_map<const Node*, BodyProxy*> bodyAt;
    for (BodyProxy& body : _bodies) {
        if (!body.Source.IsOver()) {
            body.ReadPose();
            bodyAt.emplace(&body.Source->Node(), &body);
        }
    }
    const auto bodyAbove = [&bodyAt](const Node* node) -> BodyProxy* {
        for (; node != nullptr; node = node->Parent()) {
            if (const auto found = bodyAt.find(node); found != bodyAt.end()) {
                return found->second;
            }
        }
        return nullptr;
    };

    for (ColliderProxy& collider : _colliders) {
        collider.AttachTo(bodyAbove(&collider.Source->Node()));
        if (collider.IsPushable()) {
            collider.Body()->Include(collider);
        }
    }
    // Only now does no collider point to a body that has stopped.
    std::erase_if(_bodies, [](const BodyProxy& body) { return body.Source.IsOver(); });
    for (BodyProxy& body : _bodies) {
        if (!body.IsAsleep()) {
            body.Accelerate(Gravity);
        }
    }
}

std::vector<btPersistentManifold*> PhysicsWorld::TestPairs()
{
    std::vector<btPersistentManifold*> contacts;
    std::vector<const BodyProxy*> woken;
    const auto test = [&](const ColliderProxy& first, const ColliderProxy& second) {
        if (!Filter.Allows(*first.Source, *second.Source)) {
            return;
        }
        ContactPair& pair = _pairs.try_emplace({first.Number, second.Number}, first, second, _dispatcher).first->second;
        if (pair.WasTested()) {
            return;
        }
        pair.Test(contacts);
        // A sleeper that is pushed, or that loses what it lay on, wakes in time to move in this step. One that only
        // settling neighbours lean on sleeps on, or a heap would keep waking itself.
        for (const auto& [sleeper, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
            if (sleeper->Body() != nullptr && sleeper->Body()->IsAsleep() &&
                (pair.CameApart() || (pair.Touches() && IsPushing(*other)))) {
                sleeper->Body()->WakeUp(Gravity);
                woken.push_back(sleeper->Body());
            }
        }
    };
    const auto testAgainstAll = [&](const ColliderProxy& mover, bool skipsOtherMovers) {
        for (const ColliderProxy& other : _colliders) {
            const bool hadItsTurn = skipsOtherMovers && IsMoving(other) && other.Number < mover.Number;
            if (!hadItsTurn && other.Body() != mover.Body() && AreNear(mover.WorldBounds(), other.WorldBounds())) {
                mover.Number < other.Number ? test(mover, other) : test(other, mover);
            }
        }
    };

    // Everything that moves against everything: with a few hundred colliders this beats keeping a tree up to date.
    for (const ColliderProxy& mover : _colliders) {
        if (IsMoving(mover)) {
            testAgainstAll(mover, true);
        }
    }
    // Those woken meanwhile are tested against all the rest too, so that they go on lying on what they lay on.
    for (std::size_t i = 0; i < woken.size(); ++i) {
        for (const ColliderProxy& collider : _colliders) {
            if (collider.Body() == woken[i]) {
                testAgainstAll(collider, false);
            }
        }
    }
    // What lies asleep keeps its contacts with whatever does not move either.
    for (auto& [numbers, pair] : _pairs) {
        if (!pair.WasTested() && !pair.HasLostACollider() && pair.IsStill()) {
            pair.Keep();
        }
    }
    return contacts;
}

void PhysicsWorld::MoveBodies(std::vector<btPersistentManifold*>& contacts)
{
    std::vector<BodyProxy*> moving;
    std::vector<btCollisionObject*> simulated;
    for (BodyProxy& body : _bodies) {
        if (body.IsDynamic() && !body.IsAsleep()) {
            moving.push_back(&body);
            simulated.push_back(&body.Simulated());
        }
    }
    if (!contacts.empty()) {
        _solver.solveGroup(simulated.data(), static_cast<int>(simulated.size()), contacts.data(),
                           static_cast<int>(contacts.size()), nullptr, 0,
                           SolverSettings(SolverIterations, FrictionDirections), nullptr, &_dispatcher);
    }

    // Parents first, or they would drag along the children that have already moved.
    std::ranges::stable_sort(moving, {}, &BodyProxy::Depth);
    for (BodyProxy* body : moving) {
        body->Move(body->Source->ContinuousCollision ? ShareBeforeImpact(*body, _colliders, Filter) : 1);
    }
}

void PhysicsWorld::DeliverReports()
{
    std::vector<ContactReport> reports;
    for (auto pair = _pairs.begin(); pair != _pairs.end();) {
        pair = pair->second.Conclude(reports) ? std::next(pair) : _pairs.erase(pair);
    }
    for (const ContactReport& report : reports) {
        report.Deliver();
    }
}

}  // namespace engine
