#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <list>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collision_filter.h"
#include "engine/physics/bullet/contact_pair.h"
#include "engine/physics/physics.h"

namespace engine {

/// The application's colliders and bodies, stepped with the frame loop.
///
/// Bullet finds the contact points and solves them. The pairs are kept here and not in one of Bullet's worlds, whose
/// unit is the body: layers, ignoring, triggers and the order of reports all go by collider.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    Vec3 Gravity{0, -9.81f, 0};
    int SolverIterations = Physics::kUsualSolverIterations;
    int FrictionDirections = Physics::kUsualFrictionDirections;
    CollisionFilter Filter;

    // Each leaves by itself when it stops running.
    void Add(Collider& collider) { _colliders.emplace_back(collider, _collidersAdded++); }
    void Add(RigidBody& body) { _bodies.emplace_back(body); }

    void SyncColliders();
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers);

private:
    void Step();
    void DropStoppedColliders();
    void AssembleBodies();
    std::vector<btPersistentManifold*> TestPairs();
    void MoveBodies(std::vector<btPersistentManifold*>& contacts);
    void DeliverReports();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btSequentialImpulseConstraintSolver _solver;

    std::list<ColliderProxy> _colliders;
    std::list<BodyProxy> _bodies;
    std::uint64_t _collidersAdded = 0;
    /// By the numbers of the two colliders, the lower first.
    std::map<std::pair<std::uint64_t, std::uint64_t>, ContactPair> _pairs;
};

}  // namespace engine
