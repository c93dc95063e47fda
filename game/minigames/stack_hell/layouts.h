#pragma once

#include <vector>

// Distances are along the road, from its start; x is across it, 0 in the middle and positive to the right.
namespace game::stack_hell {

/// A row of loose blocks that sweeps from one x to another.
struct BlockRow {
    float Z = 0;
    float FromX = 0;
    float ToX = 0;
    int Count = 4;
};

/// A lava pool or an obstacle wall, across the road from one x to another.
struct Hazard {
    float Z = 0;
    float FromX = 0;
    float ToX = 0;
};

/// A money gate, standing at one x.
struct Gate {
    float Z = 0;
    float X = 0;
};

/// One variant of the road.
struct CourseLayout {
    float PlayerSpeed = 0;
    /// Where the staircase begins.
    float StairsZ = 0;
    std::vector<BlockRow> Blocks;
    std::vector<Hazard> Pools;
    std::vector<Hazard> Walls;
    std::vector<Gate> Gates;
};

inline constexpr float kBlockSpacing = 1.6f;
/// The road is this wide, and the rider is held this far from its middle.
inline constexpr float kRoadHalfWidth = 3.6f;
inline constexpr float kSteeringHalfWidth = 2.9f;
/// The height of one block, and of one step of the staircase.
inline constexpr float kUnit = 1;
/// The staircase's steps, whose multipliers count up from 1 to the top step's 10.
inline constexpr float kStepDepth = 2.4f;
inline constexpr int kStepCount = 10;
inline constexpr float kStairsLength = kStepDepth * kStepCount;
/// The road goes on this far past the top step, and the run counts as finished a little before its end.
inline constexpr float kRunOut = 14;

const std::vector<CourseLayout>& Courses();

}  // namespace game::stack_hell
