/*
 * Holds the courses as plain data, handed out through one accessor. Trails are written as Z,
 * FromX, ToX and Count, so {34, -1.8f, -1.8f, 2} is two pickups in a straight line and {56, 1.8f,
 * 0.6f, 3} is three that drift towards the middle. Obstacles are Z, X, Kind and an optional Sweep:
 * a bat at 0.4 with a sweep of 1.4 covers -1 to 1.8. Two obstacles with the same Z form a gate.
 * Within a course the entries run in order of Z and stay short of FinishZ.
 */
#include "game/minigames/soul_transporter/layouts.h"

namespace game::soul_transporter {

using enum ObstacleKind;

// Each course is longer and faster than the one before, with more obstacles, and souls that wait ever nearer to them.

const std::vector<CourseLayout>& Courses()
{
    // Built at the first call and shared by later ones. The courses hold 6, 12 and 18 obstacles.
    // At their starting speeds they last about 22, 22.5 and 23 seconds, since the length grows
    // along with the speed: 152 / 7, 180 / 8 and 206 / 9. A change to one of the two numbers alone
    // shifts that time.
    static const std::vector<CourseLayout> courses{
        // Each obstacle stands alone, well away from the souls.
        {.CharacterSpeed = 7,
         .FinishZ = 152,
         .Souls = {{12, 0, 0, 3}, {34, -1.8f, -1.8f, 2}, {56, 1.8f, 0.6f, 3}, {82, -1.2f, 1.2f, 3},
                   {108, 2, 2, 2}, {128, 0, -1.8f, 3}},
         .Coins = {{22, -1, 1, 3}, {44, 1.5f, 1.5f, 3}, {70, -1.8f, -0.4f, 3}, {96, 0, 0, 3},
                   {118, -1.8f, -1.8f, 3}, {138, 1, 1, 3}},
         .Obstacles = {{30, 1.4f, FireColumn},
                       {50, -1.5f, SpikedRock},
                       {76, 1.6f, Bat},
                       {103, -1.8f, FireColumn},
                       {124, 1.6f, SpikedRock},
                       {144, -1.4f, Bat}}},
        // Pairs of obstacles leave a gate, and the souls wait in it or just past it.
        {.CharacterSpeed = 8,
         .FinishZ = 180,
         .Souls = {{10, -1, 1, 3}, {30, 0, 0, 2}, {52, -2, -2, 3}, {74, 1.9f, 0, 3},
                   {98, 0, 0, 3}, {122, -1.9f, 1.9f, 3}, {146, 2, 2, 2}, {162, -0.6f, -0.6f, 3}},
         .Coins = {{20, 1.8f, 1.8f, 3}, {42, -1.5f, 1.5f, 3}, {64, -0.4f, -0.4f, 3}, {88, 2, 2, 3},
                   {112, -2, -2, 3}, {136, 0, 0, 3}, {156, -2, -2, 2}},
         .Obstacles = {{27, -1.8f, FireColumn},
                       {27, 1.8f, FireColumn},
                       {48, 0, SpikedRock},
                       {60, 1.8f, Bat},
                       {70, -1.6f, FireColumn},
                       {94, -1.9f, SpikedRock},
                       {94, 1.9f, SpikedRock},
                       {108, 0.6f, Bat, 1.2f},
                       {130, -1.8f, FireColumn},
                       {142, 0, FireColumn},
                       {152, 0.8f, Bat, 1},
                       {168, 1.6f, SpikedRock}}},
        // Quick, with bats that sweep across the souls' way and gates that close in.
        {.CharacterSpeed = 9,
         .FinishZ = 206,
         .Souls = {{10, 0, 0, 3}, {28, 1.9f, 1.9f, 3}, {50, -1.9f, 0, 3}, {72, 0, 0, 3},
                   {94, 2, 2, 3}, {118, -2, -2, 3}, {140, 0, 1.9f, 3}, {162, -1.9f, -1.9f, 3},
                   {184, 0, 0, 3}},
         .Coins = {{20, -1.6f, -1.6f, 3}, {40, 0, -1.8f, 3}, {62, 1.8f, 1.8f, 3}, {84, -1.8f, -1.8f, 3},
                   {106, 0, 0, 3}, {130, -1.8f, 1.8f, 3}, {152, 1.8f, 1.8f, 3}, {174, -1.8f, -1.8f, 3},
                   {194, 1.6f, 1.6f, 2}},
         .Obstacles = {{24, 0, SpikedRock},
                       {36, -1.7f, FireColumn},
                       {47, 1.6f, FireColumn},
                       {58, -1.8f, Bat, 0.8f},
                       {68, -1.8f, SpikedRock},
                       {68, 1.8f, SpikedRock},
                       {80, 0.4f, Bat, 1.4f},
                       {91, -0.2f, FireColumn},
                       {102, -1.9f, FireColumn},
                       {102, 1.9f, FireColumn},
                       {114, 0, Bat, 1.2f},
                       {126, 1.7f, SpikedRock},
                       {136, -1.8f, FireColumn},
                       {148, -0.4f, Bat, 1.5f},
                       {158, 0.1f, SpikedRock},
                       {170, 1.8f, FireColumn},
                       {180, -1.6f, Bat, 0.9f},
                       {196, -0.2f, SpikedRock}}},
    };
    // The list is static, so the reference outlives the call.
    return courses;
}

}  // namespace game::soul_transporter
