#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/values/value.h"

// Conversions between numbers, flags and texts, the same in every locale. Null gives 0, false or "". They throw
// FormatError for a text that does not parse, OverflowError out of range, and InvalidCastError for a list or record.
namespace sdk {

/// A fraction rounds to the nearest integer, a half to the even one.
std::int64_t ConvertToInteger(const Value& value, std::int64_t min, std::int64_t max);
double ConvertToDouble(const Value& value);
float ConvertToFloat(const Value& value);
/// A number is true unless it is 0; a text must be "true" or "false" in any case.
bool ConvertToBool(const Value& value);
std::string ConvertToText(const Value& value);

/// The value as a T, converted if T is a number, a flag, a text or a list of those, and otherwise as it is.
template <class T>
T Convert(const Value& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return ConvertToBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(std::numeric_limits<T>::digits < 64, "Integers are converted through std::int64_t");
        return static_cast<T>(ConvertToInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        return ConvertToFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return ConvertToDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ConvertToText(value);
    } else if constexpr (requires(T list) { list.push_back(list.front()); }) {
        T list;
        const Value items = value.Simplified();
        for (const Value& item : items.As<ValueList>()) {
            list.push_back(Convert<typename T::value_type>(item));
        }
        return list;
    } else {
        return value.As<T>();
    }
}

}  // namespace sdk
