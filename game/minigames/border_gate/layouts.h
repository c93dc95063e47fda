#pragma once

#include <string>
#include <vector>

namespace game::border_gate {

/// What the scanner finds inside a soul. The first three are a good heart's, the rest a bad one's.
enum class Secret { Heart, Dove, Star, Dagger, Bomb, Coins };

inline constexpr Secret kSecrets[]{Secret::Heart,  Secret::Dove, Secret::Star,
                                   Secret::Dagger, Secret::Bomb, Secret::Coins};

/// Whether what the scanner finds belongs in heaven.
bool IsHeavenly(Secret secret);
/// The name of what the scanner finds, which its node has.
const char* NameOf(Secret secret);

/// One soul of a queue: which of the art kit's looks it has, what it says and what it hides.
struct SoulLayout {
    int Look = 0;
    int Balloon = 0;
    Secret Hidden = Secret::Heart;
    /// Where in the body it hides, across and up from the middle of the chest.
    float Across = 0;
    float Up = 0;
};

/// The souls of one variant, the first in the queue first.
using QueueLayout = std::vector<SoulLayout>;

const std::vector<QueueLayout>& BorderQueues();
/// What the souls say, indexed by a soul's balloon.
const std::vector<std::string>& BalloonTexts();

}  // namespace game::border_gate
