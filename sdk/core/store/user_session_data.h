#pragma once

#include <string>

#include "sdk/core/values/value.h"

namespace sdk {

/// Values that last for one run. Main thread only.
class UserSessionData {
public:
    static Value GetUserSessionValue(const std::string& key, const Value& defaultValue);
    static void SetUserSessionValue(const std::string& key, Value value);
};

}  // namespace sdk
