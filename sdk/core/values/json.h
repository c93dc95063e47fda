#pragma once

#include <string>
#include <string_view>

#include "sdk/core/values/value.h"

namespace sdk {

/// Turns values into JSON text and back.
class SerializingUtility {
public:
    /// Arrays and objects may be nested this deep in what is read.
    static constexpr int kDeepestNesting = 64;

    /// Compact, with members in order. A whole float or double keeps a ".0", so that it reads back as one.
    static std::string ToJson(const Value& obj);
    /// Gives null, bool, std::int64_t, double, std::string, ValueList and Parameters. Throws FormatError.
    static Value FromJson(std::string_view json);
};

}  // namespace sdk
