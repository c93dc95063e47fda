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
    /// A sleeping body is neither moved nor tested against what does not move.
    bool IsAsleep() const { return _isAsleep; }
    /// Takes part in the rest of this step, as if it had been awake at its start.
    void WakeUp(Vec3 gravity);
    /// Takes part from the next step on.
    void Rouse();
    const btTransform& NodeTransform() const { return _nodeTransform; }
    /// How many ancestors the node has.
    int Depth() const { return _depth; }
    btRigidBody& Simulated() { return _simulated; }

private:
    void DistributeMass();
    btVector3 ClampedSpin() const;

    /// Counts the steps that it has lain still, if it may sleep.
    void WatchForRest();

    btRigidBody _simulated;
    bool _isAsleep = false;
    int _stillSteps = 0;
    /// Where it fell asleep; the game moved it if it is anywhere else.
    btTransform _restingTransform = btTransform::getIdentity();
    btTransform _nodeTransform = btTransform::getIdentity();
    int _depth = 0;
    /// The box around the solid colliders, along the node's axes; the mass fills it evenly.
    std::optional<Bounds> _extent;
};

}  // namespace engine
