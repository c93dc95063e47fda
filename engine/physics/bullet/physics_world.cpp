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

btContactSolverInfo SolverSettings()
{
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kFixedStep;
    // Bodies never sleep, so it takes this much for a heap of coins to lie still.
    settings.m_numIterations = 24;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are undone quickly and without adding speed: a node that is put into a pile shoves it, not blasts it.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.6f;
    settings.m_linearSlop = 0.002f;
    settings.m_warmstartingFactor = 1;
    // Anything slower than this comes to rest instead of bouncing.
    settings.m_restitutionVelocityThreshold = 1.5f;
    return settings;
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
        std::erase_if(_pairs, [](const auto& entry) { return entry.second.HasLostACollider(); });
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
        body.Accelerate(Gravity);
    }
}

std::vector<btPersistentManifold*> PhysicsWorld::TestPairs()
{
    std::vector<btPersistentManifold*> contacts;
    const auto test = [&](const ColliderProxy& first, const ColliderProxy& second) {
        if (Filter.Allows(*first.Source, *second.Source)) {
            _pairs.try_emplace({first.Number, second.Number}, first, second, _dispatcher).first->second.Test(contacts);
        }
    };

    // Everything that moves against everything: with a few hundred colliders this beats keeping a tree up to date.
    for (const ColliderProxy& mover : _colliders) {
        if (mover.Body() == nullptr) {
            continue;
        }
        for (const ColliderProxy& other : _colliders) {
            const bool hadItsTurn = other.Body() != nullptr && other.Number < mover.Number;
            if (!hadItsTurn && other.Body() != mover.Body() && AreNear(mover.WorldBounds(), other.WorldBounds())) {
                mover.Number < other.Number ? test(mover, other) : test(other, mover);
            }
        }
    }
    return contacts;
}

void PhysicsWorld::MoveBodies(std::vector<btPersistentManifold*>& contacts)
{
    std::vector<BodyProxy*> moving;
    std::vector<btCollisionObject*> simulated;
    for (BodyProxy& body : _bodies) {
        if (body.IsDynamic()) {
            moving.push_back(&body);
            simulated.push_back(&body.Simulated());
        }
    }
    if (!contacts.empty()) {
        _solver.solveGroup(simulated.data(), static_cast<int>(simulated.size()), contacts.data(),
                           static_cast<int>(contacts.size()), nullptr, 0, SolverSettings(), nullptr, &_dispatcher);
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
