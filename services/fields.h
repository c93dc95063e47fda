#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

/// A value that an analytics service takes: nothing, a whole number, a real number or a text.
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string>;
/// The named values of an event, in order.
using Fields = std::vector<std::pair<std::string, FieldValue>>;

/// How much a service's client writes to the log.
enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

}  // namespace services
