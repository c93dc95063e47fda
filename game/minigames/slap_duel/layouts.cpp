#include "game/minigames/slap_duel/layouts.h"

namespace game::slap_duel {

// Each gauge is {yellow0, green, yellow1, red1}; the needle stands upright at 88 degrees. The zones narrow from slap
// to slap, and a later variant swings the needle faster.

const std::vector<GaugeLayout>& Gauges()
{
    static const std::vector<GaugeLayout> gauges{
        {48, 72, 104, 128},
        {54, 76, 100, 122},
        {60, 79, 97, 116},
    };
    return gauges;
}

// Each row is {seconds of a sweep, opponent's look}.

const std::vector<DuelLayout>& HolyDuels()
{
    static const std::vector<DuelLayout> duels{
        {1.1f, 0},
        {0.8f, 1},
    };
    return duels;
}

const std::vector<DuelLayout>& EvilDuels()
{
    static const std::vector<DuelLayout> duels{
        {1, 0},
    };
    return duels;
}

}  // namespace game::slap_duel
