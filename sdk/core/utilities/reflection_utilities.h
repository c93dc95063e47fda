#pragma once

#include "sdk/core/values/value.h"

namespace sdk {

/// Looks into a record of any type that lists its public fields in a `Parameters ToDictionary() const`.
class ReflectionUtilities {
public:
    /// The names and the values; none for a type that lists none.
    static Parameters GetFields(const Value& obj);
    /// Logs the type's name and a line for each field, as one message.
    static void LogAllFields(const Value& obj);
};

}  // namespace sdk
