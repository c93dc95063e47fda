/*
 * Turns pushes into velocity at once, but holds back torques that depend on mass as a pending
 * impulse.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "engine/physics/bullet/physics_world.h"

namespace engine {
namespace {

bool DependsOnMass(ForceMode mode)
{
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

/// What a push adds up to by the end of the next step.
Vec3 Total(Vec3 push, ForceMode mode)
{
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::kFixedStep : push;
}

}  // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (!IsKinematic) {
        // On a mass of 2, an Impulse of 10 adds 5, and a Force of 10 adds 5 times the fixed step.
        Velocity += Total(force, mode) / (DependsOnMass(mode) ? SafeMass() : 1);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    if (!IsKinematic) {
        (DependsOnMass(mode) ? _pendingTorqueImpulse : AngularVelocity) += Total(torque, mode);
    }
}

void RigidBody::Stop()
{
    // The pending impulse goes too, or a torque added earlier would outlast the stop.
    Velocity = AngularVelocity = _pendingTorqueImpulse = Vec3(0);
}

void RigidBody::OnEnable()
{
    AppState<PhysicsWorld>().Add(*this);
}

float RigidBody::SafeMass() const
{
    constexpr float kLightest = 1e-4f;
    // Keeps the division in AddForce finite when Mass is zero or negative.
    return std::max(kLightest, Mass);
}

}  // namespace engine
