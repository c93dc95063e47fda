#pragma once

namespace game::vending_machine {

/// The value of a bank note; the enumeration value is the amount.
enum class AutomatPriceTypes { Price_10 = 10, Price_20 = 20, Price_50 = 50, Price_100 = 100 };

/// Where a pile of notes lies, seen from the player.
enum class Side { Left = 0, Mid = 1, Right = 2 };

/// What the machine sells.
enum class SaledObject { YellowStar = 0, GreenDiamond = 1, WhiteDiamond = 2 };

inline constexpr int AmountOf(AutomatPriceTypes price)
{
    return static_cast<int>(price);
}

}  // namespace game::vending_machine
