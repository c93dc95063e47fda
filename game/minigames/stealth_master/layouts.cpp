#include "game/minigames/stealth_master/layouts.h"

namespace game::stealth_master {

// The thief starts by the near edge and the door is in the far wall. Every guard turns at the ends of his beat, and
// no radar reaches the thief's start.

const std::vector<YardLayout>& YardLayouts()
{
    static const std::vector<YardLayout> layouts{
        // One guard paces across the middle, another before the key.
        {.ThiefStart = {0, -2.4f},
         .Key = {-2.1f, 3.1f},
         .Coins = {{-1.8f, -1.4f}, {1.7f, -1.6f}, {-2.2f, 1.1f}, {0.5f, 1.1f}, {1.8f, 3.4f}},
         .Guards = {{.Points = {{-2.3f, 0}, {2.3f, 0}}}, {.Points = {{2.3f, 2.2f}, {-0.4f, 2.2f}}}},
         .Pillars = {{1.3f, -1}, {-1.1f, 1.3f}}},
        // Three guards, one of them up and down the door's way; the key lies behind a wall in the right corner.
        {.ThiefStart = {-1.8f, -2.4f},
         .Key = {2.3f, 3.5f},
         .Coins = {{-2.2f, -0.2f}, {0.6f, -1.9f}, {2.2f, 0.4f}, {-1.7f, 2.8f}, {0.8f, 3.1f}, {2.3f, -2.3f}},
         .Guards = {{.Points = {{-2.3f, -1}, {2.3f, -1}}, .StartIndex = 1, .Direction = -1},
                    {.Points = {{0, 0.6f}, {0, 3.3f}}},
                    {.Points = {{2.3f, 1.9f}, {-2.3f, 1.9f}}}},
         .Pillars = {{-1.3f, 0.8f}, {1.3f, 0.9f}},
         .Walls = {{{1.3f, 2.9f}, {1.3f, kYardFar}}}},
        // Four guards, two of them crossing; the key is far from the door, on the left by the near edge.
        {.ThiefStart = {2, -2.4f},
         .Key = {-2.3f, -2.3f},
         .Coins = {{0.4f, -2.4f}, {-2.2f, -0.4f}, {2.2f, 1.1f}, {-0.4f, 1.2f}, {1, 2.8f}, {-2.2f, 3.6f}, {1, -0.5f}},
         .Guards = {{.Points = {{-2.3f, -1.2f}, {0.8f, -1.2f}}},
                    {.Points = {{2.3f, 0.3f}, {-2.3f, 0.3f}}, .StartIndex = 1, .Direction = -1},
                    {.Points = {{-2.3f, 2}, {2.3f, 2}}},
                    {.Points = {{1.9f, 3.4f}, {-1.9f, 3.4f}}}},
         .Pillars = {{-1.5f, -0.45f}, {1.5f, 1.15f}, {-1.4f, 2.75f}},
         .Walls = {{{-0.3f, kYardNear}, {-0.3f, -1.9f}}}},
    };
    return layouts;
}

}  // namespace game::stealth_master
