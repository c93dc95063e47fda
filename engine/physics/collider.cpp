/*
 * Finds a collider's body and bounds, and enters it into the physics world when enabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/app_state.h"
#include "engine/physics/bullet/bullet_math.h"
#include "engine/physics/bullet/physics_world.h"

namespace engine {

RigidBody* Collider::Body() const
{
    return Node().FindInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const
{
    // Built anew on each call, so changed fields count without a sync.
    ColliderShape shape(*this);
    shape.Refresh();
    return BoundsOf(shape.Get(), ToBullet(Node().ToWorld(Center), Node().Rotation()));
}

void Collider::OnEnable()
{
    AppState<PhysicsWorld>().Add(*this);
}

}  // namespace engine
