#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sdk/core/values/dictionary.h"

namespace sdk {

class Payload;
class Value;

/// Named values in order, such as the parameters of an event: `{{"LevelIndex", 3}, {"LevelTag", "Aa"}}`.
using Parameters = Dictionary<std::string, Value>;
/// Values in order, such as an array read from JSON.
using ValueList = std::vector<Value>;

/// A copy of a value of any type, or null. It remembers the exact type; every kind of text is held as std::string.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(text != nullptr ? Value(std::string(text)) : Value()) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, Value> && !std::same_as<T, Payload>) Value(T value)
        : _held(std::move(value)), _simplify(&Simplify<T>)
    {
    }

    bool IsNull() const { return !_held.has_value(); }
    const std::type_info& Type() const { return _held.type(); }

    /// The value if it is of exactly this type, otherwise null.
    template <class T>
    const T* TryAs() const
    {
        return std::any_cast<T>(&_held);
    }

    template <class T>
    bool Is() const
    {
        return TryAs<T>() != nullptr;
    }

    /// The value, which must be of exactly this type: a long is not an int. Throws InvalidCastError otherwise.
    /// Null reads as an empty text, list, pointer or callback, and throws NullReferenceError for any other type.
    template <class T>
    const T& As() const
    {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else {
            if (const T* held = TryAs<T>()) {
                return *held;
            }
            if constexpr (kCanBeEmpty<T>) {
                if (IsNull()) {
                    static const T empty{};
                    return empty;
                }
            }
            ThrowMismatch(typeid(T));
        }
    }

    /// The text form, the same in every locale: "12", "0.5", "True", an enumerator's name, "" for null, and JSON for
    /// lists and records.
    std::string ToText() const;

    /// The same in JSON's terms, one level deep: a list becomes a ValueList, a record with a ToDictionary becomes
    /// Parameters, and an enumerator its name (given a ToString beside its type) or its number.
    Value Simplified() const { return IsNull() ? Value() : _simplify(*this); }

private:
    template <class T>
    static constexpr bool kCanBeEmpty = std::is_convertible_v<std::nullptr_t, T> || requires(const T& held)
    {
        held.empty();
    };

    template <class T>
    static Value Simplify(const Value& value)
    {
        [[maybe_unused]] const T& held = *value.TryAs<T>();
        if constexpr (std::same_as<T, std::string> || std::same_as<T, Parameters>) {
            return value;
        } else if constexpr (requires { held.ToDictionary(); }) {
            return held.ToDictionary();
        } else if constexpr (requires { held.begin()->first.c_str(); }) {
            std::conditional_t<true, Parameters, T> members;
            for (const auto& [name, member] : held) {
                members.Set(name, member);
            }
            return members;
        } else if constexpr (requires { held.begin(); }) {
            return ValueList(held.begin(), held.end());
        } else if constexpr (!std::is_enum_v<T>) {
            return value;
        } else if constexpr (requires { ToString(held); }) {
            return ToString(held);
        } else {
            return static_cast<long>(held);
        }
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any _held;
    Value (*_simplify)(const Value&) = nullptr;
};

/// A Value on its way into a callback. It becomes whatever the callback's parameter is, by the rule of Value::As.
class Payload {
public:
    explicit Payload(const Value& value) : _value(&value) {}

    template <class T>
    operator const T&() const&
    {
        return _value->As<T>();
    }

    template <class T>
    operator T() const&&
    {
        return _value->As<T>();
    }

private:
    const Value* _value;
};

}  // namespace sdk
