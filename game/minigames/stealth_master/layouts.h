#pragma once

#include <vector>

#include "engine/core/math.h"

// Places are on the yard's floor, as (x, z): x to the right, z away from the camera.
namespace game::stealth_master {

/// The yard inside its walls; the door is in the middle of the far wall.
inline constexpr float kYardHalfWidth = 2.9f;
inline constexpr float kYardNear = -3;
inline constexpr float kYardFar = 4.2f;

/// How far a guard's radar reaches in front of him, and how far to each side of his way it sweeps, in degrees.
inline constexpr float kRadarRange = 1.9f;
inline constexpr float kRadarHalfAngle = 28;

/// A guard walks to and fro along his points, starting on one of them and going one way.
struct Patrol {
    std::vector<engine::Vec2> Points;
    int StartIndex = 0;
    /// 1 walks up the list, -1 down.
    int Direction = 1;
};

/// A low wall between two points.
struct Wall {
    engine::Vec2 From{0};
    engine::Vec2 To{0};
};

/// One variant of the yard.
struct YardLayout {
    engine::Vec2 ThiefStart{0};
    engine::Vec2 Key{0};
    std::vector<engine::Vec2> Coins;
    std::vector<Patrol> Guards;
    /// Torch-bearing pillars, which block the way.
    std::vector<engine::Vec2> Pillars;
    std::vector<Wall> Walls;
};

const std::vector<YardLayout>& YardLayouts();

}  // namespace game::stealth_master
