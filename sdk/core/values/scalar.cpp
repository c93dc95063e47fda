/*
 * Reduces the many types a Value can hold to the few of Scalar, and writes a Scalar as text.
 * ScalarOf simplifies the value and then tries exact types in turn: those taken as they are,
 * dates, and last the integers, which are widened. What matches none gives an empty optional,
 * which tells Value::ToText to write JSON or a type name instead.
 */
#include "sdk/core/values/scalar.h"

#include <fmt/chrono.h>

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/type_name.h"

namespace sdk {
namespace {

// The largest 64-bit unsigned number, 18446744073709551615, does not fit std::int64_t, so it
// becomes a LongInteger with those digits.
template <class Integer>
Scalar Widen(Integer integer)
{
    if (std::in_range<std::int64_t>(integer)) {
        return static_cast<std::int64_t>(integer);
    }
    return LongInteger{std::to_string(integer)};
}

template <class... Integers>
std::optional<Scalar> IntegerOf(const Value& value)
{
    // Is matches the exact type, so at most one of the listed types sets this.
    std::optional<Scalar> found;
    ((value.Is<Integers>() ? void(found = Widen(value.As<Integers>())) : void()), ...);
    return found;
}

template <class... Types>
std::optional<Scalar> AsItIs(const Value& value)
{
    std::optional<Scalar> found;
    ((value.Is<Types>() ? void(found = value.As<Types>()) : void()), ...);
    return found;
}

struct TextWriter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(std::int64_t integer) const { return std::to_string(integer); }
    std::string operator()(const LongInteger& integer) const { return integer.Digits; }
    std::string operator()(const std::string& text) const { return text; }

    std::string operator()(std::floating_point auto number) const
    {
        // fmt would write nan and inf for these.
        if (std::isnan(number)) {
            return "NaN";
        }
        if (std::isinf(number)) {
            return number > 0 ? "Infinity" : "-Infinity";
        }
        // Gives the shortest digits for the number's own type: 0.1f becomes 0.1, where widening it
        // to double first would give 0.10000000149011612.
        return fmt::format("{}", number);
    }
};

}  // namespace

std::optional<Scalar> ScalarOf(const Value& value)
{
    const Value plain = value.Simplified();
    if (plain.IsNull()) {
        return Scalar();
    }
    if (auto scalar = AsItIs<bool, float, double, std::string, LongInteger>(plain)) {
        return scalar;
    }
    if (const auto* date = plain.TryAs<engine::CalendarTime>()) {
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(*date)));
    }
    return IntegerOf<int, long, long long, short, signed char, unsigned, unsigned long, unsigned long long,
                     unsigned short, unsigned char>(plain);
}

std::string TextOf(const Scalar& scalar)
{
    return std::visit(TextWriter(), scalar);
}

std::string NameOf(const std::type_info& type)
{
    // Demangling std::string would give its long basic_string form.
    return type == typeid(std::string) ? "std::string" : engine::Demangle(type.name());
}

}  // namespace sdk
