#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Where a ray met a collider.
struct RaycastHit {
    /// The collider met.
    Ref<engine::Collider> Collider;
    /// Where the ray met its surface, in the world.
    Vec3 Point{0};
    /// The surface's outward direction there.
    Vec3 Normal{0};
    /// How far along the ray the point lies.
    float Distance = 0;
};

/// Questions to, and settings of, the running application's physical world.
/// Queries hit triggers, and always see the nodes where they are now, also while time stands still. A ray
/// does not hit a collider that it starts in.
class Physics {
public:
    /// How far a ray reaches unless told otherwise.
    static constexpr float kFar = 1000;
    /// Rounds the solver gives the contacts each step unless told otherwise: enough for a heap of bodies that never
    /// sleep to lie still.
    static constexpr int kUsualSolverIterations = 24;
    /// Friction holds each contact point along two directions across each other unless told otherwise.
    static constexpr int kUsualFrictionDirections = 2;

    /// The nearest collider on the ray within the distance, on one of the layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = kAllLayers);
    /// Every collider on the ray, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kFar, LayerMask layers = kAllLayers);

    /// The acceleration given to every body that uses gravity, at first 9.81 down.
    static Vec3 Gravity();
    /// Takes effect from the next step.
    static void SetGravity(Vec3 gravity);

    /// Rounds the solver gives the contacts each step, at first the usual number. Fewer are cheaper and let piles give
    /// a little more; at least one is always run.
    static int SolverIterations();
    /// Takes effect from the next step.
    static void SetSolverIterations(int iterations);

    /// Along how many directions friction holds each contact point, 1 or 2. With one it acts only against the way the
    /// point slides, which leaves the solver a third less to do: bodies that lie or slide on a face still stop and
    /// hold as with two, though a heap may settle a little differently.
    static int FrictionDirections();
    /// Takes effect from the next step; anything else is brought within 1 and 2.
    static void SetFrictionDirections(int directions);

    /// Whether colliders on these two layers block and notice each other; at first all do.
    static void SetLayersCollide(Layer a, Layer b, bool collide);
    /// Lets two colliders pass through each other unnoticed, or stops that.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

    /// Brings the world up to date with the nodes. Steps and queries do this by themselves.
    static void SyncTransforms();
};

}  // namespace engine
