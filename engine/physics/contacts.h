#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    /// The collider touched.
    Collider& Other;
    /// Where they touch, in the world.
    Vec3 Point{0};
    /// Points from the other collider to this one.
    Vec3 Normal{0};
    /// The other's velocity minus this one's, just before the step.
    Vec3 RelativeVelocity{0};
};

/// Implemented by a component that hears of the contacts of its node's colliders, and of all the colliders of a
/// RigidBody on its node. It hears them while disabled too, as long as the node is active.
///
/// Contacts are delivered after each step, in a fixed order. A trigger meets any other collider, triggers included,
/// if at least one of the two has a body. Enabling a collider inside another fires enter; disabling one fires no exit.
class IContactHandler {
public:
    /// A trigger and another collider began, went on, or ended overlapping; the other is the one that is not this
    /// handler's.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Two solids began, went on, or ended touching.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~IContactHandler() = default;
};

}  // namespace engine
