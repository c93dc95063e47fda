#include "game/minigames/stack_hell/layouts.h"

namespace game::stack_hell {

// The blocks always show a safe way: each row ends where the next hazard is not. Each variant is longer and faster
// than the one before, with more hazards and narrower gaps between them.

const std::vector<CourseLayout>& Courses()
{
    static const std::vector<CourseLayout> courses{
        {
            // A pool, a wall and a gate at a time, with room to steer between them.
            .PlayerSpeed = 7,
            .StairsZ = 150,
            .Blocks = {{12, 0, 0, 2},
                       {24, 1.8f, 1.8f, 2},
                       {38, -2, -2, 2},
                       {56, 0, 2, 2},
                       {74, 2, -1, 2},
                       {92, -2, -2, 2},
                       {110, 0.5f, 2, 2},
                       {126, 2, -1, 2},
                       {140, -1, 0.5f, 2}},
            .Pools = {{32, 0.4f, 3.6f}, {68, -3.6f, 0}, {104, -3.6f, -0.6f}, {133, 0.4f, 3.6f}},
            .Walls = {{50, -3.6f, -0.6f}, {86, 0.2f, 3.6f}, {118, -3.6f, 0.6f}},
            .Gates = {{18, -1.8f}, {63, 2.2f}, {98, -2}, {146, 0}},
        },
        {
            .PlayerSpeed = 8,
            .StairsZ = 176,
            .Blocks = {{12, 0, 1.5f, 3},
                       {28, -2, -2, 2},
                       {44, 2, 2, 2},
                       {60, 0, -2, 3},
                       {78, 2, 2, 2},
                       {94, 0, 0, 2},
                       {110, -2.2f, -2.2f, 2},
                       {126, 2.2f, 0, 3},
                       {144, -2, 0, 2},
                       {160, 2, 0, 2}},
            .Pools = {{22, -3.6f, -0.6f},
                      {38, -0.2f, 3.6f},
                      {70, -3.6f, 1},
                      {88, -3.6f, -0.7f},
                      {88, 0.7f, 3.6f},
                      {120, -3.6f, -0.2f},
                      {152, 0.6f, 3.6f}},
            .Walls =
                {{34, -3.6f, -0.6f}, {54, -0.4f, 3.6f}, {102, -0.6f, 3.6f}, {136, -3.6f, -0.7f}, {136, 0.7f, 3.6f}},
            .Gates = {{18, 1.8f}, {50, -2}, {84, 2.2f}, {116, -2.2f}, {168, 0}},
        },
        {
            // Walls and pools side by side, with a gap not much wider than the tower between them.
            .PlayerSpeed = 9,
            .StairsZ = 200,
            .Blocks = {{12, 0, 0, 2},
                       {28, 2.2f, 2.2f, 2},
                       {44, -2.2f, -2.2f, 2},
                       {62, 0, 0, 2},
                       {80, 2.2f, -2, 3},
                       {100, 0, 0, 2},
                       {118, -2.2f, 2.2f, 3},
                       {138, 0, 0, 2},
                       {156, 2.2f, 2.2f, 2},
                       {174, -2, 0, 2},
                       {188, 0, 0, 2}},
            .Pools = {{22, -3.6f, 1},
                      {38, -3.6f, -1.1f},
                      {38, 1.1f, 3.6f},
                      {56, -0.6f, 3.6f},
                      {74, -3.6f, -0.9f},
                      {74, 0.9f, 3.6f},
                      {110, -3.6f, -0.9f},
                      {110, 0.9f, 3.6f},
                      {150, -3.6f, 1},
                      {168, -0.7f, 3.6f}},
            .Walls = {{50, -0.8f, 3.6f},
                      {92, -3.6f, -0.9f},
                      {92, 0.9f, 3.6f},
                      {130, -3.6f, -0.9f},
                      {130, 0.9f, 3.6f},
                      {182, -3.6f, -0.8f},
                      {182, 0.8f, 3.6f}},
            .Gates = {{18, 2}, {68, 0}, {124, 0}, {144, 0}, {194, 0}},
        },
    };
    return courses;
}

}  // namespace game::stack_hell
