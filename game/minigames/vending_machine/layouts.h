#pragma once

#include <array>
#include <vector>

#include "game/minigames/vending_machine/rules/automat_types.h"

namespace game::vending_machine {

/// One variant: the prize, the value of each pile from left to right, and the price to pay.
struct AutomatShoppingLevel {
    SaledObject saledObject = SaledObject::YellowStar;
    AutomatPriceTypes leftStackPrice = AutomatPriceTypes::Price_10;
    AutomatPriceTypes midStackPrice = AutomatPriceTypes::Price_20;
    AutomatPriceTypes rightStackPrice = AutomatPriceTypes::Price_50;
    int totalPrice = 0;

    std::array<AutomatPriceTypes, 3> StackPrices() const { return {leftStackPrice, midStackPrice, rightStackPrice}; }
};

const std::vector<AutomatShoppingLevel>& AutomatShoppingLevels();

/// How many notes every pile holds: enough to pay the dearest price with the smallest note.
inline constexpr int kNotesPerPile = 9;

}  // namespace game::vending_machine
