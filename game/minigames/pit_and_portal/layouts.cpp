#include "game/minigames/pit_and_portal/layouts.h"

namespace game::pit_and_portal {

const std::vector<CrowdLayout>& DemonCrowds()
{
    static const std::vector<CrowdLayout> crowds{
        // Two guards, and a ring round the leader.
        {{-2.3f, 0.4f},
         {2.3f, 0.4f},
         {0, 2.6f},
         {-2.6f, 4.2f},
         {2.6f, 4.2f},
         {0, 6.4f},
         {-2.6f, 8},
         {2.6f, 8},
         {-1.2f, 11.2f},
         {1.2f, 11.2f}},
        // A conga line that snakes up the floor.
        {{2.5f, -0.8f},
         {1.1f, 0.8f},
         {-0.7f, 1.2f},
         {-2.5f, 1.9f},
         {-2.8f, 4.7f},
         {-1, 5.1f},
         {0.8f, 5.5f},
         {2.6f, 6},
         {2.8f, 9},
         {1, 9.6f},
         {-0.9f, 10.2f},
         {-2.8f, 11.4f}},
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
