#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Bullet has no handedness of its own, so values cross over unchanged.
namespace engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine
