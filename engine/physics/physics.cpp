/*
 * Passes each static call on to the running application's PhysicsWorld. Settings are written
 * straight into its fields, which it reads as it steps, so no copy is kept here.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/physics/bullet/physics_world.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    // Costs as much as RaycastAll: every hit is gathered and sorted, and the first is the nearest.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers)
{
    return AppState<PhysicsWorld>().RaycastAll(ray, maxDistance, layers);
}

Vec3 Physics::Gravity()
{
    return AppState<PhysicsWorld>().Gravity;
}

void Physics::SetGravity(Vec3 gravity)
{
    // Setting this does not by itself wake a sleeping body.
    AppState<PhysicsWorld>().Gravity = gravity;
}

int Physics::SolverIterations()
{
    return AppState<PhysicsWorld>().SolverIterations;
}

void Physics::SetSolverIterations(int iterations)
{
    // Zero and negative counts become 1; there is no upper limit.
    AppState<PhysicsWorld>().SolverIterations = std::max(iterations, 1);
}

int Physics::FrictionDirections()
{
    return AppState<PhysicsWorld>().FrictionDirections;
}

void Physics::SetFrictionDirections(int directions)
{
    // 0 becomes 1 and 5 becomes 2, the only value for which the step turns on the second
    // direction.
    AppState<PhysicsWorld>().FrictionDirections = std::clamp(directions, 1, 2);
}

void Physics::SetLayersCollide(Layer a, Layer b, bool collide)
{
    AppState<PhysicsWorld>().Filter.SetLayersCollide(a, b, collide);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    AppState<PhysicsWorld>().Filter.Ignore(a, b, ignore);
}

void Physics::SyncTransforms()
{
    AppState<PhysicsWorld>().SyncColliders();
}

}  // namespace engine
