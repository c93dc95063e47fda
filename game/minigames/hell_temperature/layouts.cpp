/*
 * Holds the three prisoners in one list that is built on the first call and shared by later ones.
 */
#include "game/minigames/hell_temperature/layouts.h"

namespace game::hell_temperature {

// Each row is {place, look}.

const std::vector<PrisonerLayout>& Prisoners()
{
    static const std::vector<PrisonerLayout> prisoners{
        {{-1.75f, 0.1f, 1.9f}, 13},
        {{0, 0.1f, 0.1f}, 15},
        {{1.75f, 0.1f, 1.9f}, 14},
    };
    return prisoners;
}

}  // namespace game::hell_temperature
