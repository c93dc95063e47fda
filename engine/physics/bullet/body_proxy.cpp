/*
 * Moves a body through one physics step by copying the node's pose and the component's fields into
 * a Bullet body, then writing the resulting velocity and pose back. ReadPose has to come first,
 * because it empties the box that Include grows and that Accelerate turns into mass and inertia.
 * Move then integrates whatever velocities the Bullet body holds by that time, including changes
 * made to them after Accelerate. Falling asleep is decided at the end of Move, and waking in
 * ReadPose or on request.
 */
#include "engine/physics/bullet/body_proxy.h"

#include <LinearMath/btTransformUtil.h>

#include <utility>

#include "engine/core/time.h"
#include "engine/physics/bullet/bullet_math.h"

namespace engine {
namespace {

// Stands in wherever no solid collider was included. Its centre is the node itself, so the centre
// of mass then needs no shift.
constexpr Bounds kExtentWithoutColliders{Vec3(-0.5f), Vec3(0.5f)};
/// In radians a second. A pinched body would otherwise spin faster than its contacts can follow.
constexpr float kFastestSpin = 25;

/// A body that may sleep does so after this many steps slower than these: a settling coin creeps no further than
/// it would in a blink, and a heap that has been left alone lies still within a few steps.
constexpr int kStepsBeforeSleep = 8;
constexpr float kStillSpeed = 0.12f;
constexpr float kStillSpin = 0.15f;

/// 1 along the axes that are free, 0 along the frozen ones.
Vec3 Freedom(glm::bvec3 frozen)
{
    // A frozen axis converts to 1 and so yields 0: freezing y alone gives (1, 0, 1).
    return 1.0f - Vec3(frozen);
}

float LeftAfterDrag(float drag)
{
    // The clamp makes a very large drag stop the body instead of reversing its velocity.
    return Clamp01(1 - drag * Time::kFixedStep);
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : Source(body), _simulated(1, nullptr, nullptr)
{
    // No gyroscopic forces: they would turn a body about its frozen axes.
    _simulated.setFlags(0);
}

void BodyProxy::ReadPose()
{
    const Node& node = Source->Node();
    _nodeTransform = ToBullet(node.Position(), node.Rotation());
    _extent.reset();
    _depth = 0;
    for (const Node* ancestor = node.Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
        ++_depth;
    }
    const RigidBody& body = *Source;
    // WatchForRest zeroes both velocities as the body falls asleep, so a nonzero one here was
    // written since. The pose is compared exactly, and even a tiny move wakes the body.
    const bool isDisturbed = !body.CanSleep || body.IsKinematic || body.Velocity != Vec3(0) ||
                             body.AngularVelocity != Vec3(0) || body._pendingTorqueImpulse != Vec3(0) ||
                             !(_nodeTransform == _restingTransform);
    if (_isAsleep && isDisturbed) {
        Rouse();
    }
}

void BodyProxy::Rouse()
{
    _isAsleep = false;
    _stillSteps = 0;
}

void BodyProxy::WakeUp(Vec3 gravity)
{
    // An awake body is left alone, so a repeated call does not add gravity twice.
    if (_isAsleep) {
        Rouse();
        Accelerate(gravity);
    }
}

void BodyProxy::WatchForRest()
{
    RigidBody& body = *Source;
    const bool isStill = glm::length(body.Velocity) < kStillSpeed && glm::length(body.AngularVelocity) < kStillSpin;
    // The steps must be consecutive: one faster step starts the count again from 0.
    _stillSteps = body.CanSleep && isStill ? _stillSteps + 1 : 0;
    if (_stillSteps >= kStepsBeforeSleep) {
        _isAsleep = true;
        body.Velocity = body.AngularVelocity = Vec3(0);
        // Built from the node in the same way as in ReadPose, so the exact comparison there holds
        // for an untouched node.
        _restingTransform = ToBullet(body.Node().Position(), body.Node().Rotation());
    }
}

void BodyProxy::Include(const ColliderProxy& collider)
{
    // Taking the collider's pose relative to the node gives a box along the node's axes, whatever
    // way the node is turned.
    const Bounds part = BoundsOf(collider.Shape(), _nodeTransform.inverseTimes(collider.Transform()));
    _extent = _extent ? Bounds{glm::min(_extent->Min, part.Min), glm::max(_extent->Max, part.Max)} : part;
}

void BodyProxy::DistributeMass()
{
    // A box without width on two axes would have no inertia about the third, which Bullet takes to
    // mean that it cannot turn about it.
    constexpr float kThinnest = 0.05f;

    const Bounds extent = _extent.value_or(kExtentWithoutColliders);
    const Vec3 size = glm::max(extent.Size(), kThinnest);
    const Vec3 squares = size * size;
    const float mass = Source->SafeMass();
    // The inertia of a solid box: each axis takes the squares of the other two sides. Sides 1, 2
    // and 3 with mass 12 give (13, 10, 5).
    _simulated.setMassProps(mass, ToBullet((squares.x + squares.y + squares.z - squares) * (mass / 12)));
    // Comes after the mass, since placing the body is what makes Bullet work out the inertia in
    // world axes that Accelerate reads.
    _simulated.setCenterOfMassTransform(_nodeTransform * ToBullet(extent.Center(), kNoRotation));
}

void BodyProxy::Accelerate(Vec3 gravity)
{
    RigidBody& body = *Source;
    // Taken even from a kinematic body, so that an impulse given meanwhile does not burst out once
    // it is dynamic again.
    const Vec3 torqueImpulse = std::exchange(body._pendingTorqueImpulse, Vec3(0));
    if (!IsDynamic()) {
        body.Velocity = body.AngularVelocity = Vec3(0);
        return;
    }

    DistributeMass();
    const Vec3 fall = body.UsesGravity ? gravity * Time::kFixedStep : Vec3(0);
    const Vec3 twist = FromBullet(_simulated.getInvInertiaTensorWorld() * ToBullet(torqueImpulse));
    const Vec3 mayMove = Freedom(body.FrozenPosition);
    const Vec3 mayTurn = Freedom(body.FrozenRotation);
    // The factors keep the solver's impulses off the frozen axes; the velocities below are masked
    // too, because they may already hold motion along them.
    _simulated.setLinearFactor(ToBullet(mayMove));
    _simulated.setAngularFactor(ToBullet(mayTurn));
    _simulated.setLinearVelocity(ToBullet((body.Velocity + fall) * mayMove * LeftAfterDrag(body.Drag)));
    _simulated.setAngularVelocity(ToBullet((body.AngularVelocity + twist) * mayTurn * LeftAfterDrag(body.AngularDrag)));
}

btTransform BodyProxy::PredictedNodeTransform(float share) const
{
    btTransform centerOfMass;
    btTransformUtil::integrateTransform(_simulated.getCenterOfMassTransform(), _simulated.getLinearVelocity(),
                                        ClampedSpin(), Time::kFixedStep * share, centerOfMass);
    // Undoes the shift made in DistributeMass: with the centre at (0, 1, 0) and no rotation, a
    // centre of mass at height 5 puts the node at 4.
    const Vec3 center = _extent.value_or(kExtentWithoutColliders).Center();
    return centerOfMass * btTransform(btQuaternion::getIdentity(), ToBullet(-center));
}

void BodyProxy::Move(float share)
{
    RigidBody& body = *Source;
    body.Velocity = FromBullet(_simulated.getLinearVelocity());
    body.AngularVelocity = FromBullet(ClampedSpin());
    _simulated.setAngularVelocity(ToBullet(body.AngularVelocity));

    const btTransform node = PredictedNodeTransform(share);
    body.Node().SetPosition(FromBullet(node.getOrigin()));
    // With every axis frozen the rotation is not written at all, so rounding cannot creep into it.
    if (body.FrozenRotation != glm::bvec3(true)) {
        body.Node().SetRotation(FromBullet(node.getRotation()));
    }
    // Last, because it may zero the velocities stored above and must record the pose just written.
    WatchForRest();
}

btVector3 BodyProxy::ClampedSpin() const
{
    return ToBullet(ClampLength(FromBullet(_simulated.getAngularVelocity()), kFastestSpin));
}

}  // namespace engine
