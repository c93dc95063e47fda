#pragma once

#include <vector>

// Distances are down the river from the start, and sideways offsets are world x, from -2 at the left of the flight's
// band to 2 at the right.
namespace game::soul_transporter {

/// A line of pickups one behind the other, which sweeps from one offset to another.
struct Trail {
    float Z = 0;
    float FromX = 0;
    float ToX = 0;
    int Count = 1;
};

enum class ObstacleKind {
    /// Fire that rises from the river.
    FireColumn,
    /// A basalt crag bristling with spikes.
    SpikedRock,
    /// A bat that flutters across the way, by `Sweep` to either side.
    Bat,
};

struct Obstacle {
    float Z = 0;
    float X = 0;
    ObstacleKind Kind = ObstacleKind::FireColumn;
    float Sweep = 0;
};

/// One variant of the course.
struct CourseLayout {
    float CharacterSpeed = 0;
    float FinishZ = 0;
    std::vector<Trail> Souls;
    std::vector<Trail> Coins;
    std::vector<Obstacle> Obstacles;
};

inline constexpr float kBandHalfWidth = 2;
inline constexpr float kPickupSpacing = 2.4f;

const std::vector<CourseLayout>& Courses();

}  // namespace game::soul_transporter
