#include "game/minigames/pit_and_portal/layouts.h"

namespace game::pit_and_portal {

const std::vector<CrowdLayout>& DemonCrowds()
{
    static const std::vector<CrowdLayout> crowds{
        // Two guards, and a ring round the leader.
        {{-2.3f, -0.8f},
         {2.3f, -0.8f},
         {0, 1.4f},
         {-2.6f, 3},
         {2.6f, 3},
         {0, 5.2f},
         {-2.6f, 6.8f},
         {2.6f, 6.8f},
         {-1.2f, 10},
         {1.2f, 10}},
        // A conga line that snakes up the floor.
        {{2.5f, -2},
         {1.1f, -0.4f},
         {-0.7f, 0},
         {-2.5f, 0.7f},
         {-2.8f, 3.5f},
         {-1, 3.9f},
         {0.8f, 4.3f},
         {2.6f, 4.8f},
         {2.8f, 7.8f},
         {1, 8.4f},
         {-0.9f, 9},
         {-2.8f, 10.2f}},
    };
    return crowds;
}

const std::vector<CrowdLayout>& AngelCrowds()
{
    static const std::vector<CrowdLayout> crowds{
        // A choir in three rows, spread over the whole terrace.
        {{-2.6f, 1.2f}, {0, 0.9f}, {2.6f, 1.2f}, {-2.1f, -2.5f}, {2.1f, -2.5f}, {-3, 5}, {-1, 4.8f}, {1, 4.8f}, {3, 5}},
        // A heart.
        {{0, -0.2f},
         {-1.7f, 1.7f},
         {1.7f, 1.7f},
         {-3, 4},
         {3, 4},
         {0, 5},
         {-3, 7},
         {3, 7},
         {-1.2f, 7.9f},
         {1.2f, 7.9f},
         {-2.3f, -2.4f},
         {2.3f, -2.4f}},
    };
    return crowds;
}

}  // namespace game::pit_and_portal
