#include "game/minigames/odd_one_out/layouts.h"

#include <algorithm>
#include <stdexcept>

namespace game::odd_one_out {

std::vector<Rider> BeltLayout::Places() const
{
    std::vector<Rider> places;
    for (const char letter : Riders) {
        switch (letter) {
            case 'h': places.push_back(Rider::Halo); break;
            case 'c': places.push_back(Rider::Cloud); break;
            case 'F': places.push_back(Rider::Fork); break;
            case 'H': places.push_back(Rider::Horns); break;
            case 'W': places.push_back(Rider::Wing); break;
            default: throw std::invalid_argument("unknown rider '" + std::string(1, letter) + "' on a belt");
        }
    }
    return places;
}

int BeltLayout::OddCount() const
{
    const std::vector<Rider> places = Places();
    return static_cast<int>(std::ranges::count_if(places, &BeltLayout::IsOdd));
}

// Each row is {riders, speed, spacing}. The first odd riders come in among plain ones, so that the first taps are easy
// to tell apart; one odd one more than the shredder needs rides along, so that a miss never leaves the player waiting
// a whole lap.

const std::vector<BeltLayout>& Belts()
{
    static const std::vector<BeltLayout> belts{
        {"hFchWFcHhWFcHhFcWFhH", 1.5f, 1.7f},
    };
    return belts;
}

}  // namespace game::odd_one_out
