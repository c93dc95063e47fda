#pragma once

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "sdk/core/store/user_data.h"

namespace game {

/// The highest index that may be loaded: there is room above it for the next index, and for its number from 1.
inline constexpr int kHighestSavedIndex = std::numeric_limits<int>::max() - 2;

/// A saved number from 0 to `highest`. Anything else under the key is logged and reads as 0.
template <class Number>
Number LoadUpTo(const std::string& key, Number highest)
{
    const Number value = sdk::UserData::LoadOrDefault<Number>(key, 0);
    if (value >= 0 && value <= highest) {
        return value;
    }
    engine::Log::Error("The saved value {} of {} is out of range", value, key);
    return 0;
}

}  // namespace game
