#include "game/minigames/judge_the_soul/layouts.h"

#include "game/minigames/judge_the_soul/rules/character.h"

namespace game::judge_the_soul {

// Each row is {look, deeds, sins}. Both twins open with plain cases, and go on to close calls, to rogues with a heart
// of gold and to blank pages.

const std::vector<QueueLayout>& HeavenQueues()
{
    static const std::vector<QueueLayout> queues{
        {{0, 5, 0}, {12, 1, 6}, {2, 7, 2}, {13, 2, 4}},
        {{4, 3, 1}, {15, 0, 7}, {6, kUnknown, 2}, {8, 4, 4}, {14, 6, 3}},
        {{3, 2, kUnknown}, {7, 5, 6}, {5, 7, 0}, {12, 3, 3}, {1, kUnknown, kUnknown}},
    };
    return queues;
}

const std::vector<QueueLayout>& HellQueues()
{
    static const std::vector<QueueLayout> queues{
        {{14, 0, 5}, {3, 6, 1}, {15, 2, 7}, {9, 4, 3}},
        {{13, 1, 4}, {10, 3, kUnknown}, {0, 7, 1}, {11, 5, 5}, {12, 0, 6}},
        {{2, kUnknown, 3}, {4, 6, 7}, {15, 4, 1}, {7, 0, 7}, {13, kUnknown, kUnknown}},
    };
    return queues;
}

}  // namespace game::judge_the_soul
