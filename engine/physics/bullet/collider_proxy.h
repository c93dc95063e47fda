#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <optional>

#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/physics.h"

namespace engine {

class BodyProxy;

/// A component during one spell of running. Disabling ends it, even if the component is enabled again at once.
template <class T>
class Spell {
public:
    explicit Spell(T& component) : _component(component), _serial(component.RunSerial()) {}

    bool IsOver() const { return !_component || _component->RunSerial() != _serial; }
    T& operator*() const { return *_component; }
    T* operator->() const { return &*_component; }

private:
    Ref<T> _component;
    std::uint32_t _serial;
};

/// The physical world's record of a running collider.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, std::uint64_t number) : Source(collider), Number(number), _shape(collider) {}

    const Spell<Collider> Source;
    /// Rises in the order of enabling, which is the order of everything that the world does.
    const std::uint64_t Number;

    /// Takes over the collider's present size and place.
    void Sync();
    /// Says which body, if any, carries the collider in this step.
    void AttachTo(BodyProxy* body);

    BodyProxy* Body() const { return _body; }
    /// Solid, and part of a body that the simulation moves.
    bool IsPushable() const { return _isPushable; }
    /// What a contact pushes: the body, or else something immovable in the collider's place.
    const btCollisionObject& Carrier() const;
    /// Changes whenever contact points remembered from earlier steps stop being valid.
    std::uint32_t Revision() const { return _revision; }

    const btCollisionShape& Shape() const { return _shape.Get(); }
    const btTransform& Transform() const { return _placed.getWorldTransform(); }
    const Bounds& WorldBounds() const { return _bounds; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

private:
    ColliderShape _shape;
    btCollisionObject _placed;
    Bounds _bounds;
    Mat4 _syncedMatrix{0};
    Vec3 _syncedCenter{0};

    BodyProxy* _body = nullptr;
    bool _isPushable = false;
    btVector3 _offsetInBody{0, 0, 0};
    std::uint32_t _revision = 0;
};

/// The box around a placed shape.
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform);

}  // namespace engine
