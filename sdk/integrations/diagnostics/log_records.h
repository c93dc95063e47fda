#pragma once

#include <string>

#include "sdk/core/values/value.h"

namespace sdk {

/// What the logging server is told about a run before its records.
struct SessionData {
    std::string DeviceId;
    std::string SessionId;
    /// Seconds since 1970.
    double Timestamp = 0;

    /// With the facts about the machine, the game and its services.
    Parameters ToDictionary() const;
};

/// One log message or one analytics event. The members of the other kind are null.
struct LogData {
    std::string SessionId;
    int EventNumber = 0;
    Value LogString;
    Value StackTrace;
    Value LogType;
    Value EventName;
    Value EventData;
    /// Seconds since 1970.
    double Timestamp = 0;

    Parameters ToDictionary() const;
};

}  // namespace sdk
