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
    Vec3 Center{0};
    bool IsTrigger = false;
    float Friction = 0.6f;
    float Bounciness = 0;

    /// The body it moves with, or null.
    RigidBody* Body() const;
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
};

/// A box along its node's axes.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Size(size) { Center = center; }

    Vec3 Size;
};

/// A ball; under an uneven scale the largest factor counts.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Radius(radius) { Center = center; }

    float Radius;
};

/// A capsule along its node's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : Radius(radius), Height(height)
    {
        Center = center;
    }

    float Radius;
    float Height;
};

/// Triangles, or their convex hull. Only a hull can belong to a dynamic body or be a trigger.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshData triangles, bool isConvex = false)
        : Triangles(std::move(triangles)), IsConvex(isConvex)
    {
    }

    const MeshData Triangles;
    const bool IsConvex;
};

}  // namespace engine
