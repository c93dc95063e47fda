/*
 * Turns a collider's fields and its node's world scale into a Bullet shape. Refresh reduces them
 * to three numbers and builds anew only when those differ from the last ones, so an unchanged
 * collider keeps its shape and the pointers to it stay valid. A new shape replaces the old one,
 * and whoever holds the old pointer must then take the new one.
 */
#include "engine/physics/bullet/collider_shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/bullet/bullet_math.h"

namespace engine {
namespace {

/// Things are scaled to nothing all the time, and Bullet divides by sizes.
constexpr float kSmallest = 1e-4f;
/// Bullet pads a hull by this much; its default would show as a gap.
constexpr float kHullMargin = 0.01f;

}  // namespace

ColliderShape::ColliderShape(const Collider& collider) : _collider(collider), _kind(KindOf(collider)) {}

// Settles the kind once, by the collider's dynamic type. The static casts in Measure and Build
// rely on it, and a type outside the five throws on construction.
ColliderShape::Kind ColliderShape::KindOf(const Collider& collider)
{
    if (dynamic_cast<const BoxCollider*>(&collider) != nullptr) {
        return Kind::Box;
    }
    if (dynamic_cast<const SphereCollider*>(&collider) != nullptr) {
        return Kind::Sphere;
    }
    if (dynamic_cast<const CapsuleCollider*>(&collider) != nullptr) {
        return Kind::Capsule;
    }
    if (dynamic_cast<const CylinderCollider*>(&collider) != nullptr) {
        return Kind::Cylinder;
    }
    if (dynamic_cast<const MeshCollider*>(&collider) != nullptr) {
        return Kind::Mesh;
    }
    throw std::logic_error("A collider must be a box, a sphere, a capsule, a cylinder or a mesh");
}

bool ColliderShape::Refresh()
{
    const Vec3 measures = Measure();
    // Without a shape the first call always builds, whatever the measures are.
    if (_shape && measures == _measures) {
        return false;
    }
    _measures = measures;
    _shape = Build();
    return true;
}

Vec3 ColliderShape::Measure() const
{
    const Vec3 signedScale = _collider.Node().WorldScale();
    // Sizes need the scale without its sign; only a mesh gets the sign back, at the end.
    const Vec3 scale = glm::max(glm::abs(signedScale), kSmallest);
    switch (_kind) {
        case Kind::Box:
            // Bullet takes half sizes: a side of 2 at scale 3 gives 3.
            return glm::max(glm::abs(static_cast<const BoxCollider&>(_collider).Size) * scale / 2.0f, kSmallest);
        case Kind::Sphere: {
            const float radius = static_cast<const SphereCollider&>(_collider).Radius;
            // A ball cannot be stretched, so the largest scale decides: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            return {std::max(radius * std::max({scale.x, scale.y, scale.z}), kSmallest), 0, 0};
        }
        case Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(_collider);
            const float radius = std::max(capsule.Radius * std::max(scale.x, scale.z), kSmallest);
            // The height includes both round ends: height 2 with radius 0.5 leaves a straight part
            // of 1. A height below the diameter leaves next to nothing, and the capsule is nearly
            // a ball.
            return {radius, std::max(capsule.Height * scale.y - 2 * radius, kSmallest), 0};
        }
        case Kind::Cylinder: {
            const auto& cylinder = static_cast<const CylinderCollider&>(_collider);
            const float radius = std::max(cylinder.Radius * std::max(scale.x, scale.z), kSmallest);
            return {radius, std::max(cylinder.Height * scale.y / 2, kSmallest), 0};
        }
        case Kind::Mesh: break;
    }
    // Restores the sign on each mirrored axis, so that a scale of (2, -3, 1) flips the vertices
    // along y.
    return glm::mix(scale, -scale, glm::lessThan(signedScale, Vec3(0)));
}

std::unique_ptr<btCollisionShape> ColliderShape::Build()
{
    switch (_kind) {
        case Kind::Box: return std::make_unique<btBoxShape>(ToBullet(_measures));
        case Kind::Sphere: return std::make_unique<btSphereShape>(_measures.x);
        case Kind::Capsule: return std::make_unique<btCapsuleShape>(_measures.x, _measures.y);
        case Kind::Cylinder: return BuildCylinder();
        case Kind::Mesh: break;
    }
    return BuildMesh(static_cast<const MeshCollider&>(_collider));
}

std::unique_ptr<btCollisionShape> ColliderShape::BuildCylinder() const
{
    // Bullet rounds a cylinder's rim by its margin, which on a thin coin would be most of its edge: the coin would roll
    // off its face at a touch. The margin is kept well within the half height.
    const float margin = std::min(kHullMargin, _measures.y / 2);
    auto cylinder = std::make_unique<btCylinderShape>(btVector3(_measures.x, _measures.y, _measures.x));
    // A half height of 0.008 gets a margin of 0.004; from 0.02 upwards the margin is kHullMargin.
    cylinder->setMargin(margin);
    return cylinder;
}

std::unique_ptr<btCollisionShape> ColliderShape::BuildMesh(const MeshCollider& mesh)
{
    const MeshData& data = mesh.Triangles;
    if (data.TriangleCount() == 0) {
        // Touches nothing, yet gives Get a shape to return.
        return std::make_unique<btEmptyShape>();
    }
    // The scale is baked into the corners, which is why a change of scale needs a new shape.
    const auto corner = [&](std::size_t i) { return ToBullet(data.Vertices.at(data.Indices[i]).Position * _measures); };

    if (mesh.IsConvex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vertex& vertex : data.Vertices) {
            // Passing false puts off the bounding box, which would otherwise be recomputed for
            // each point; recalcLocalAabb does it once at the end.
            hull->addPoint(ToBullet(vertex.Position * _measures), false);
        }
        hull->setMargin(kHullMargin);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        return hull;
    }
    // The shape built from these triangles only points to them, so they must live as long as it
    // does. Being declared before _shape, they are destroyed after it.
    _triangles = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are dropped: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        _triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

}  // namespace engine
