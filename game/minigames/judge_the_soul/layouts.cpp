#include "game/minigames/judge_the_soul/layouts.h"

#include "game/minigames/judge_the_soul/rules/character.h"

namespace game::judge_the_soul {

// Each twin opens with plain cases, and goes on to close calls and blank pages.

const std::vector<QueueLayout>& HeavenQueues()
{
    static const std::vector<QueueLayout> queues{
        // {look, deeds, sins}
        {{0, 5, 0}, {1, 1, 6}, {2, 7, 2}, {3, 2, 4}},
        {{4, 3, 1}, {5, 0, 7}, {6, kUnknown, 2}, {7, 4, 4}, {2, 6, 3}},
        {{3, 2, kUnknown}, {7, 5, 6}, {0, 7, 0}, {5, 3, 3}, {1, kUnknown, kUnknown}},
    };
    return queues;
}

const std::vector<QueueLayout>& HellQueues()
{
    static const std::vector<QueueLayout> queues{
        {{5, 0, 5}, {3, 6, 1}, {7, 2, 7}, {4, 4, 3}},
        {{1, 1, 4}, {6, 3, kUnknown}, {0, 7, 1}, {2, 5, 5}, {4, 0, 6}},
        {{2, kUnknown, 3}, {4, 6, 7}, {6, 1, 1}, {3, 0, 7}, {7, kUnknown, kUnknown}},
    };
    return queues;
}

}  // namespace game::judge_the_soul
