#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "sdk/core/values/value.h"

namespace sdk {

/// An integer beyond 64 bits. It keeps its digits, so that it is written back as it was read.
struct LongInteger {
    std::string Digits;
};

/// The few forms that the many plain types come down to. A date is a text.
using Scalar = std::variant<std::monostate, bool, std::int64_t, LongInteger, float, double, std::string>;

/// Nothing for a list, a record or any other object.
std::optional<Scalar> ScalarOf(const Value& value);
std::string TextOf(const Scalar& scalar);
/// The name of a type as it is written in code.
std::string NameOf(const std::type_info& type);

}  // namespace sdk
