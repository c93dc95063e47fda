#include "game/minigames/vending_machine/layouts.h"

namespace game::vending_machine {

// Each row is {prize, left pile, middle pile, right pile, price}. The first is paid with two notes; later ones take
// more, and offer big notes that tempt an overshoot or leave a remainder that no note fits.

const std::vector<AutomatShoppingLevel>& AutomatShoppingLevels()
{
    using enum AutomatPriceTypes;
    using enum SaledObject;
    static const std::vector<AutomatShoppingLevel> layouts{
        {YellowStar, Price_10, Price_50, Price_20, 60},
        {GreenDiamond, Price_50, Price_20, Price_100, 90},
        {WhiteDiamond, Price_20, Price_100, Price_50, 160},
    };
    return layouts;
}

}  // namespace game::vending_machine
