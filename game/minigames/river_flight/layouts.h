#pragma once

#include <vector>

#include "engine/core/math.h"

// Distances are along the river. Offsets are those of the steering: x from -5 to 5, y from -3 to 5.
namespace game::river_flight {

/// A row of pickups that sweeps from one offset to another.
struct Strand {
    float Distance = 0;
    engine::Vec2 From{0};
    engine::Vec2 To{0};
};

/// A tower is flown round, a fence over, and a floater either way.
enum class HazardKind { Tower, Fence, Floater };

/// One obstacle. A tower uses only the x of its offset, and a fence neither.
struct Hazard {
    float Distance = 0;
    HazardKind Kind = HazardKind::Tower;
    engine::Vec2 Offset{0};
};

/// One variant of a river.
struct CourseLayout {
    float PlayerSpeed = 0;
    std::vector<Strand> Strands;
    std::vector<Hazard> Hazards;
};

inline constexpr int kPickupsPerStrand = 5;
inline constexpr float kPickupSpacing = 2.2f;
inline constexpr float kFinishDistance = 222;

const std::vector<CourseLayout>& HeavenCourses();
const std::vector<CourseLayout>& HellCourses();

}  // namespace game::river_flight
