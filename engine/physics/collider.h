#pragma once

#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/mesh_data.h"
#include "engine/scene/node.h"

namespace engine {

class RigidBody;

/// A volume that blocks, or as a trigger only notices. It moves with the nearest RigidBody at or above its node, and
/// without one stays wherever its node is put. Its fields may be changed at any time; the node's scale applies.
class Collider : public Component {
public:
    /// Where the volume's middle lies, in the node's own space.
    Vec3 Center{0};
    /// A trigger blocks nothing, and reports whatever passes into and out of it.
    bool IsTrigger = false;
    /// How hard it is to slide along; two colliders in contact use the mean of theirs.
    float Friction = 0.6f;
    /// The share of speed kept in a bounce, from 0 to 1; two colliders in contact use the mean of theirs.
    float Bounciness = 0;

    /// The body it moves with, or null.
    RigidBody* Body() const;
    /// The box along the world's axes that holds the volume where its node is now.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
};

/// A box along its node's axes.
class BoxCollider : public Collider {
public:
    /// A box of this size around this centre.
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Size(size) { Center = center; }

    /// The lengths of its edges, before the node's scale.
    Vec3 Size;
};

/// A ball; under an uneven scale the largest factor counts.
class SphereCollider : public Collider {
public:
    /// A ball of this radius around this centre.
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Radius(radius) { Center = center; }

    /// Before the node's scale.
    float Radius;
};

/// A capsule along its node's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    /// A capsule of this radius and whole height around this centre.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : Radius(radius), Height(height)
    {
        Center = center;
    }

    /// The radius of the caps and of the shaft between them.
    float Radius;
    /// From the top of one cap to the bottom of the other.
    float Height;
};

/// A drum along its node's y, such as a coin lying flat: it rests on either face and rolls on its rim. Under an
/// uneven scale the larger of x and z counts for the radius.
class CylinderCollider : public Collider {
public:
    /// A drum of this radius and height around this centre.
    explicit CylinderCollider(float radius = 0.5f, float height = 1, Vec3 center = Vec3(0))
        : Radius(radius), Height(height)
    {
        Center = center;
    }

    /// Of its two round faces.
    float Radius;
    /// From one face to the other.
    float Height;
};

/// Triangles, or their convex hull. Only a hull can belong to a dynamic body or be a trigger.
class MeshCollider : public Collider {
public:
    /// The triangles are taken in the node's own space; a convex collider uses only their hull.
    explicit MeshCollider(MeshData triangles, bool isConvex = false)
        : Triangles(std::move(triangles)), IsConvex(isConvex)
    {
    }

    /// Fixed when made, since the shape is built from them once.
    const MeshData Triangles;
    /// Whether the hull stands for the triangles.
    const bool IsConvex;
};

}  // namespace engine
