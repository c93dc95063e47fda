#include "game/minigames/escape_from_hell/layouts.h"

namespace game::escape_from_hell {
namespace {

constexpr std::nullopt_t kSafe = std::nullopt;

constexpr FlameRhythm Lazy(float delay)
{
    return {delay, 1.9f, 2.1f};
}

constexpr FlameRhythm Brisk(float delay)
{
    return {delay, 1.7f, 1.3f};
}

}  // namespace

// Flames that follow one another are lit about a hop apart, so that the gap in them travels with the thief.
const std::vector<Crossing>& Crossings()
{
    static const std::vector<Crossing> crossings{
        {kSafe, Lazy(0), kSafe, Lazy(2.6f), kSafe, Lazy(1.2f), kSafe, Lazy(0.3f), Lazy(1), kSafe},
        {Brisk(0), kSafe, Brisk(0.2f), Brisk(0.9f), kSafe, Brisk(1.3f), kSafe, Brisk(1.4f), Brisk(2.1f), kSafe,
         Brisk(1.2f), Brisk(1.9f), Brisk(2.6f), kSafe},
    };
    return crossings;
}

}  // namespace game::escape_from_hell
