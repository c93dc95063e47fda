/*
 * Holds the river courses as data, one list for heaven and one for hell, each built on the first
 * call and then shared by reference. Strands and hazards are listed in the order of their first
 * number, and each hazard has a strand before it that ends clear of it, so the two have to be
 * moved together.
 */
#include "game/minigames/river_flight/layouts.h"

namespace game::river_flight {

using enum HazardKind;

// The pickups always show a safe way: each strand ends where the next obstacle is not.

const std::vector<CourseLayout>& HeavenCourses()
{
    // The first level of the game. It teaches sideways, then upwards, and meets each kind of obstacle alone.
    static const std::vector<CourseLayout> courses{{
        .PlayerSpeed = 8,
        .Strands = {{9, {0, 0}, {2.5f, 0}},
                    {27, {2, 0}, {-3, 0}},
                    {47, {-3, 0}, {-3, 0}},
                    {70, {-1, 0}, {3, 0}},
                    {97, {1, 0.5f}, {0, 3.5f}},
                    {124, {0, 3}, {-3, 0}},
                    {151, {-2, 0}, {0, 0}},
                    {176, {0, 0.5f}, {3, 3}},
                    {201, {2, 2}, {0, 0}}},
        .Hazards = {{54, Tower, {2.4f, 0}},
                    {83, Floater, {-1.2f, 0}},
                    {110, Fence},
                    {137, Floater, {2, 2}},
                    {164, Tower, {-4.4f, 0}},
                    {164, Tower, {4.4f, 0}},
                    {189, Floater, {-2, 0}}},
    }};
    // A static local, so the reference stays valid after the return.
    return courses;
}

const std::vector<CourseLayout>& HellCourses()
{
    // The fence at 164 and the floater at 166 come almost together, so one strand has to lead past
    // both: the one at 150 ends at {-3, 3.5}, as high as before the other fence and on the far
    // side from the floater at {3, 3.5}.
    static const std::vector<CourseLayout> courses{{
        .PlayerSpeed = 9,
        .Strands = {{9, {0, 0}, {-3, 0}},
                    {31, {-2, 0}, {3, 0}},
                    {54, {2, 0.5f}, {0, 3.5f}},
                    {77, {0, 3}, {-3, -1}},
                    {101, {-2, -1}, {0, -1.5f}},
                    {125, {0, -1}, {3.2f, 1}},
                    {150, {2, 1}, {-3, 3.5f}},
                    {177, {-2, 3}, {0, 0}},
                    {202, {0, 0}, {0, 0}}},
        .Hazards = {{24, Tower, {3.4f, 0}},
                    {44, Floater, {-1, 0}},
                    {67, Fence},
                    {90, Tower, {1, 0}},
                    {114, Floater, {-3, 3}},
                    {114, Floater, {3, 3}},
                    {138, Tower, {-0.8f, 0}},
                    {164, Fence},
                    {166, Floater, {3, 3.5f}},
                    {192, Tower, {-4, 0}},
                    {192, Tower, {4, 0}}},
    }};
    return courses;
}

}  // namespace game::river_flight
