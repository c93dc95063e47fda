#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace game::stealth_master {

/// The yaw in degrees, from 0 up to 360 as a node's Euler angles read, that looks over the floor from one point to
/// another.
inline float YawTowards(engine::Vec3 from, engine::Vec3 to)
{
    const engine::Vec3 way = to - from;
    return engine::Wrap(glm::degrees(std::atan2(way.x, way.z)), 360);
}

}  // namespace game::stealth_master
