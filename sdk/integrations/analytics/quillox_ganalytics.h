#pragma once

#include <string>

#include "sdk/core/values/value.h"

namespace sdk {

/// The wrapper over the game-analytics service.
class QuilloxGAnalytics {
public:
    /// Start-up hook.
    static void Initialize();

    /// Sends a design event, after adding the game's progress and circumstances to its parameters.
    static void SendEvent(const std::string& name, Parameters& parameters);
    /// Sends a design event that has only a name.
    static void SendEvent(const std::string& name);

private:
    static void OnRoutedEvent(const Value& pair);
};

}  // namespace sdk
