#include "sdk/core/values/conversion.h"

#include <fmt/core.h>
#include <strings.h>

#include <charconv>
#include <cmath>

#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/values/scalar.h"

namespace sdk {
namespace {

/// 2^63: the first whole number that std::int64_t cannot hold.
constexpr double kBeyondIntegers = 9223372036854775808.0;

Scalar RequireScalar(const Value& value)
{
    std::optional<Scalar> scalar = ScalarOf(value);
    if (!scalar) {
        throw InvalidCastError(fmt::format("A value of type {} is no number, flag or text", NameOf(value.Type())));
    }
    return std::move(*scalar);
}

[[noreturn]] void ThrowOverflow(const std::string& number)
{
    throw OverflowError(fmt::format("{} is too large or too small for the type asked for", number));
}

template <class Number>
Number Parse(const std::string& text)
{
    std::string_view digits = StringUtilities::Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Number number{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error == std::errc::invalid_argument || stop != end) {
        throw FormatError(fmt::format("\"{}\" is not a number of the kind asked for", text));
    }
    if (error != std::errc()) {
        ThrowOverflow(text);
    }
    return number;
}

struct DoubleReader {
    double operator()(std::monostate) const { return 0; }
    double operator()(const LongInteger& integer) const { return Parse<double>(integer.Digits); }
    double operator()(const std::string& text) const { return Parse<double>(text); }
    double operator()(auto number) const { return static_cast<double>(number); }
};

std::int64_t IntegerOf(const Scalar& scalar)
{
    if (const auto* integer = std::get_if<std::int64_t>(&scalar)) {
        return *integer;
    }
    if (const auto* text = std::get_if<std::string>(&scalar)) {
        return Parse<std::int64_t>(*text);
    }
    const double whole = std::nearbyint(std::visit(DoubleReader(), scalar));
    if (!(std::abs(whole) < kBeyondIntegers)) {
        ThrowOverflow(TextOf(scalar));
    }
    return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t ConvertToInteger(const Value& value, std::int64_t min, std::int64_t max)
{
    const std::int64_t integer = IntegerOf(RequireScalar(value));
    if (integer < min || integer > max) {
        ThrowOverflow(value.ToText());
    }
    return integer;
}

double ConvertToDouble(const Value& value)
{
    return std::visit(DoubleReader(), RequireScalar(value));
}

float ConvertToFloat(const Value& value)
{
    const double number = ConvertToDouble(value);
    const auto narrowed = static_cast<float>(number);
    if (std::isinf(narrowed) && std::isfinite(number)) {
        ThrowOverflow(value.ToText());
    }
    return narrowed;
}

bool ConvertToBool(const Value& value)
{
    const auto* text = value.TryAs<std::string>();
    if (text == nullptr) {
        return ConvertToDouble(value) != 0;
    }
    const std::string word(StringUtilities::Trim(*text));
    const bool isTrue = strcasecmp(word.c_str(), "true") == 0;
    if (!isTrue && strcasecmp(word.c_str(), "false") != 0) {
        throw FormatError(fmt::format("\"{}\" is neither true nor false", *text));
    }
    return isTrue;
}

std::string ConvertToText(const Value& value)
{
    return TextOf(RequireScalar(value));
}

}  // namespace sdk
