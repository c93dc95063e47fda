#pragma once

#include <limits>
#include <string>

#include "sdk/core/store/user_data.h"

namespace sdk {

/// One more than the counter stored under this key. It stops at the largest int, since the file may hold any number.
inline int NextCount(const std::string& key, int defaultValue)
{
    const int count = UserData::LoadOrDefault(key, defaultValue);
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace sdk
