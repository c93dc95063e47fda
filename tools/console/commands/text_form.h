/*
 * Translates between typed values and the texts that editors show, with the form chosen at compile
 * time from the type. Type picks the editor, Format writes a value and Parse reads one back;
 * bindings.h wraps these into the functions of a command. Types that match no specialization fall
 * back to the general form, which has no text.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <map>
#include <stdexcept>

#include "tools/console/commands/command_data.h"

namespace console {

// The toggle shows and compares these same texts, so they are values as well as captions.
inline constexpr const char* kTrueText = "True";
inline constexpr const char* kFalseText = "False";

/// How a type is edited, written and read; Parse throws std::invalid_argument. A type without a form of its own has no
/// editor, and whoever takes one gets its empty value.
template <class T>
struct TextForm {
    static ValueType Type() { return {}; }
    static std::optional<std::string> Format(const T& /*value*/) { return std::nullopt; }
    static T Parse(const std::string& /*text*/) { return T(); }
};

template <>
struct TextForm<bool> {
    static ValueType Type() { return {ValueType::Kinds::Boolean}; }
    static std::string Format(bool value) { return value ? kTrueText : kFalseText; }
    // Does not throw: anything but the exact text counts as false, even "true".
    static bool Parse(const std::string& text) { return text == kTrueText; }
};

// bool is an integral type too, but its full specialization above takes precedence.
template <class T>
requires std::integral<T> || std::floating_point<T>
struct TextForm<T> {
    static ValueType Type() { return {std::integral<T> ? ValueType::Kinds::Integer : ValueType::Kinds::Real}; }
    static std::string Format(T value) { return fmt::format("{}", value); }

    static T Parse(const std::string& typed)
    {
        std::string text = typed;
        // Lets a comma serve as the decimal sign: "2,5" reads as 2.5. It does not group digits, so
        // "1,000" is 1 as a real number and an error as an integer.
        std::ranges::replace(text, ',', '.');
        T value = 0;
        const char* end = text.data() + text.size();
        // The whole text must be used up, so "12x", empty text and a leading space are refused. A
        // number too big for the type, such as 300 for std::uint8_t, gets its own message.
        if (const auto [stop, error] = std::from_chars(text.data(), end, value); error != std::errc() || stop != end) {
            const bool isTooLarge = error == std::errc::result_out_of_range;
            throw std::invalid_argument(
                fmt::format("\"{}\" is {}", typed, isTooLarge ? "out of range" : "not a number of the type asked for"));
        }
        return value;
    }
};

template <>
struct TextForm<std::string> {
    static ValueType Type() { return {ValueType::Kinds::Text}; }
    static std::string Format(const std::string& value) { return value; }
    static std::string Parse(const std::string& text) { return text; }
};

// Type and Parse come from the inner type, so a parsed text always yields a value: no text stands
// for an empty optional.
template <class T>
struct TextForm<std::optional<T>> : TextForm<T> {
    static std::optional<std::string> Format(const std::optional<T>& value)
    {
        return value ? std::optional<std::string>(TextForm<T>::Format(*value)) : std::nullopt;
    }
};

/// Define this for each enumeration that a command takes or shows.
template <class Enum>
std::map<Enum, std::string> EnumNames();

template <class Enum>
requires std::is_enum_v<Enum>
struct TextForm<Enum> {
    static ValueType Type()
    {
        ValueType type{ValueType::Kinds::Enumeration};
        for (const auto& [value, name] : EnumNames<Enum>()) {
            type.Names.push_back(name);
        }
        return type;
    }

    // Throws std::out_of_range for a value that EnumNames leaves out.
    static std::string Format(Enum value) { return EnumNames<Enum>().at(value); }

    static Enum Parse(const std::string& text)
    {
        // Names must match exactly, and if two values share one, the lower value wins.
        for (const auto& [value, name] : EnumNames<Enum>()) {
            if (name == text) {
                return value;
            }
        }
        throw std::invalid_argument(fmt::format("\"{}\" is not one of the names", text));
    }
};

}  // namespace console
