#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// The physical world's record of a running body. The node and the component's fields are the truth: each step starts
/// from them and ends by writing to them, so whatever the game does in between simply holds.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& body);

    const Spell<RigidBody> Source;

    // The parts of one step, in order.
    void ReadPose();
    /// Counts a solid collider towards the centre of mass and the inertia.
    void Include(const ColliderProxy& collider);
    void Accelerate(Vec3 gravity);
    /// Where the node would be at the end of the step, or after this share of it.
    btTransform PredictedNodeTransform(float share = 1) const;
    /// Carries the node through this share of the step, keeping the body's velocity.
    void Move(float share = 1);

    bool IsDynamic() const { return !Source->IsKinematic; }
    const btTransform& NodeTransform() const { return _nodeTransform; }
    /// How many ancestors the node has.
    int Depth() const { return _depth; }
    btRigidBody& Simulated() { return _simulated; }

private:
    void DistributeMass();
    btVector3 ClampedSpin() const;

    btRigidBody _simulated;
    btTransform _nodeTransform = btTransform::getIdentity();
    int _depth = 0;
    /// The box around the solid colliders, along the node's axes; the mass fills it evenly.
    std::optional<Bounds> _extent;
};

}  // namespace engine
