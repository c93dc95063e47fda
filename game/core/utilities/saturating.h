#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The sum, held to what an int can be.
constexpr int SaturatingAdd(int a, std::int64_t b)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
