#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

/// A collider's volume as Bullet knows it, at the size that it has in the world.
class ColliderShape {
public:
    explicit ColliderShape(const Collider& collider);

    /// Follows the collider's fields and its node's scale; true if that made a new shape.
    bool Refresh();
    /// Not before the first Refresh.
    btCollisionShape& Get() const { return *_shape; }

private:
    enum class Kind { Box, Sphere, Capsule, Cylinder, Mesh };

    static Kind KindOf(const Collider& collider);
    Vec3 Measure() const;
    std::unique_ptr<btCollisionShape> Build();
    std::unique_ptr<btCollisionShape> BuildCylinder() const;
    std::unique_ptr<btCollisionShape> BuildMesh(const MeshCollider& mesh);

    const Collider& _collider;
    Kind _kind;
    /// A box's half size, a mesh's scale, the radius and the length of a capsule's straight part, or a cylinder's
    /// radius and half height.
    Vec3 _measures{0};
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
};

}  // namespace engine
