#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/core/values/value.h"

namespace sdk::QuilloxSDK {

/// Callables by key, through which one module serves another without either knowing the other. Main thread only.
///
/// Actions and functions of zero to three arguments each have a table of their own, so one key can be in several.
class FunctionBinder {
public:
    static constexpr std::size_t kMostArguments = 3;

    /// Binds or replaces. A callable without a result is an action, any other a function. Each parameter is
    /// `const Value&` or the type expected: `Bind(key, [](const std::string& name, int fallback) { ... })`.
    template <class Callable>
    static void Bind(const std::string& key, Callable callable)
    {
        BindWith(key, std::move(callable), std::make_index_sequence<ArityOf<Callable>()>());
    }

    /// Runs an action. Throws KeyNotFoundError if none of this arity is bound, NullReferenceError if an empty one is.
    template <class... Args>
    static void Run(const std::string& key, const Args&... args)
    {
        Call(Kind::Action, key, {Value(args)...});
    }

    /// Runs an action if one of this arity is bound, and answers whether one is.
    template <class... Args>
    static bool SafeRun(const std::string& key, const Args&... args)
    {
        return TryRun(key, {Value(args)...});
    }

    /// Asks a function, which must answer exactly a T (see Value::As). Throws as Run does.
    template <class T, class... Args>
    static T Get(const std::string& key, const Args&... args)
    {
        return Call(Kind::Function, key, {Value(args)...}).template As<T>();
    }

    /// Whether the key has an action without arguments, or a function of up to two.
    static bool ContainsKey(const std::string& key);

private:
    enum class Kind { Action, Function };
    using Arguments = std::initializer_list<Value>;
    using Binding = std::function<Value(const Value* arguments)>;
    struct Tables;

    template <class Callable, class... Payloads>
    static constexpr std::size_t ArityOf()
    {
        static_assert(sizeof...(Payloads) <= kMostArguments, "The binder cannot call this");
        if constexpr (std::is_invocable_v<Callable&, Payloads...> || sizeof...(Payloads) > kMostArguments) {
            return sizeof...(Payloads);
        } else {
            return ArityOf<Callable, Payloads..., Payload>();
        }
    }

    template <class Callable, std::size_t... Index>
    static void BindWith(const std::string& key, Callable callable, std::index_sequence<Index...>)
    {
        constexpr bool isAction = std::is_void_v<decltype(callable(Payload(std::declval<const Value*>()[Index])...))>;
        Binding binding;
        if (!IsEmpty(callable)) {
            binding = [callable]([[maybe_unused]] const Value* arguments) mutable -> Value {
                if constexpr (isAction) {
                    callable(Payload(arguments[Index])...);
                    return {};
                } else {
                    return callable(Payload(arguments[Index])...);
                }
            };
        }
        Store(isAction ? Kind::Action : Kind::Function, sizeof...(Index), key, std::move(binding));
    }

    template <class Callable>
    static bool IsEmpty([[maybe_unused]] const Callable& callable)
    {
        if constexpr (std::is_convertible_v<std::nullptr_t, Callable>) {
            return callable == nullptr;
        } else {
            return false;
        }
    }

    static void Store(Kind kind, std::size_t arity, const std::string& key, Binding binding);
    static Value Call(Kind kind, const std::string& key, Arguments arguments);
    static bool TryRun(const std::string& key, Arguments arguments);
};

}  // namespace sdk::QuilloxSDK
