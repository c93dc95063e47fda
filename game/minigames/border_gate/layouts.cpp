#include "game/minigames/border_gate/layouts.h"

namespace game::border_gate {

bool IsHeavenly(Secret secret)
{
    return secret == Secret::Heart || secret == Secret::Dove || secret == Secret::Star;
}

const char* NameOf(Secret secret)
{
    static constexpr const char* kNames[]{"Heart", "Dove", "Star", "Dagger", "Bomb", "Coins"};
    return kNames[static_cast<int>(secret)];
}

// Each row is {look, balloon, secret, across, up}. Every soul claims to be good; the first queue has plain looks
// with their secret in the middle of the chest, later ones hide it off to a side, and the rogues' looks lie.

const std::vector<QueueLayout>& BorderQueues()
{
    static const std::vector<QueueLayout> queues{
        {{0, 0, Secret::Heart, 0, 0}, {12, 1, Secret::Dagger, 0, 0}, {3, 2, Secret::Dove, 0, 0.1f}},
        {{14, 3, Secret::Bomb, 0.2f, 0},
         {5, 4, Secret::Star, -0.2f, 0.1f},
         {13, 0, Secret::Coins, 0.2f, -0.15f},
         {7, 2, Secret::Heart, -0.15f, 0}},
        {{15, 1, Secret::Heart, 0.25f, 0.15f},
         {2, 3, Secret::Dagger, -0.25f, -0.1f},
         {6, 4, Secret::Coins, 0, 0.2f},
         {12, 0, Secret::Dove, 0.2f, -0.15f},
         {4, 2, Secret::Bomb, -0.2f, 0.1f}},
    };
    return queues;
}

const std::vector<std::string>& BalloonTexts()
{
    static const std::vector<std::string> texts{
        "I was always good!", "Nothing to declare!", "Let me through, please!", "I never lied!", "Heaven, surely?",
    };
    return texts;
}

}  // namespace game::border_gate
