#pragma once

#include <vector>

namespace game::judge_the_soul {

/// One soul of a queue: which of the art kit's looks it has, and what the book says of it.
struct SoulLayout {
    int Look = 0;
    int Deeds = 0;
    int Sins = 0;
};

/// The souls of one variant, the first in the queue first.
using QueueLayout = std::vector<SoulLayout>;

const std::vector<QueueLayout>& HeavenQueues();
const std::vector<QueueLayout>& HellQueues();

}  // namespace game::judge_the_soul
