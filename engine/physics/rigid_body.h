#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a push is measured: over the next step or at once, and with or without regard to mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes the colliders at and below its node one moving body. Writing to the node's transform, or giving it a new
/// parent, takes the body along. Its fields may be changed at any time.
class RigidBody : public Component {
public:
    /// A kinematic body goes where its node is put, and pushes dynamic ones out of the way.
    bool IsKinematic = false;
    /// Falls with the world's gravity.
    bool UsesGravity = true;
    /// In any unit, as long as the forces use it too.
    float Mass = 1;
    /// Roughly the share of its speed, and of its spin, that the body loses in a second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// Sweeps the body's path through each step, so that when fast it stops at a thin solid in its way instead of
    /// passing through it between two steps; the contact there then pushes as any other. It costs a sweep a step.
    bool ContinuousCollision = false;
    /// Lets the body fall asleep once it has lain still for a moment, so that it costs almost nothing until something
    /// touches it, or the game moves it, sets it going or pushes it.
    bool CanSleep = false;
    /// World axes along and about which the simulation leaves the body alone.
    glm::bvec3 FrozenPosition{false};
    glm::bvec3 FrozenRotation{false};

    /// In units a second.
    Vec3 Velocity{0};
    /// In radians a second.
    Vec3 AngularVelocity{0};

    /// Pushes the body along the force at once, as the mode measures it; a kinematic body does not feel it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body about the torque's axis; where the mode regards mass, the body's inertia counts at the next
    /// step. A kinematic body does not feel it.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Takes away all motion, as a step spent kinematic does.
    void Stop();

protected:
    void OnEnable() override;

private:
    friend class BodyProxy;

    float SafeMass() const;

    /// Angular impulse that waits for the next step, where the body's inertia is known.
    Vec3 _pendingTorqueImpulse{0};
};

}  // namespace engine
