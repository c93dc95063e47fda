#pragma once

#include <array>

#include "engine/core/color.h"

namespace game::planet_keyboard {

/// What a key or the idle screen shows.
enum class Sign { Drop, Mountain, Star, Cloud, Ring, Flame };

/// One of the three big keys.
struct KeyLayout {
    /// -1 is the left, 1 the right.
    float Column = 0;
    Sign Picture = Sign::Star;
    engine::Color Paint;
};

/// The big keys of a twin's one variant, in the order of pressing.
using KeysLayout = std::array<KeyLayout, 3>;

const KeysLayout& HeavenKeys();
const KeysLayout& HellKeys();

}  // namespace game::planet_keyboard
