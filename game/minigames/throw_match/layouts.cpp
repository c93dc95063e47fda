#include "game/minigames/throw_match/layouts.h"

namespace game::throw_match {

// Three matches. The first zone is wide enough to hit on the second or third sweep; each one after is narrower, so
// that a player who misses has to watch the bar more closely.

const std::vector<MatchLayout>& MatchLayouts()
{
    static const std::vector<MatchLayout> layouts{
        {.BarPercentages = {32, 24, 18}},
    };
    return layouts;
}

}  // namespace game::throw_match
