/*
 * Holds the key tables of the twins, whose rows run in the order of pressing and not from left to
 * right: heaven goes left, right, middle, and hell right, left, middle.
 */
#include "game/minigames/planet_keyboard/layouts.h"

namespace game::planet_keyboard {

using engine::Rgb;

// Each row is {column, picture, paint}.

const KeysLayout& HeavenKeys()
{
    static constexpr KeysLayout keys{{
        {-1, Sign::Drop, Rgb(0x30B4FF)},
        {1, Sign::Mountain, Rgb(0x58C840)},
        {0, Sign::Star, Rgb(0xFF68A8)},
    }};
    return keys;
}

const KeysLayout& HellKeys()
{
    static constexpr KeysLayout keys{{
        {1, Sign::Cloud, Rgb(0xFFA828)},
        {-1, Sign::Ring, Rgb(0xC060FF)},
        {0, Sign::Flame, Rgb(0x30D0A0)},
    }};
    return keys;
}

}  // namespace game::planet_keyboard
