#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/delegate.h"
#include "sdk/core/values/value.h"

namespace sdk {

/// The owner of a capturing lambda that belongs to no object: `{AppOwner(), [id] { Report(id); }}`.
inline const engine::Object* AppOwner()
{
    return &engine::AppScope::Current();
}

/// A callback without arguments: `{this, &Hud::OnReady}`, `{this, [this] { Show(); }}` or a plain function.
using Listener = engine::Delegate<void()>;

/// A callback with one argument, written like a Listener. Its parameter is `const Value&` or the type it expects,
/// such as `const RewardedResult&`; data of another type throws InvalidCastError.
class DataListener : public engine::Delegate<void(Payload)> {
public:
    template <class Owner, class Operation>
    requires std::is_constructible_v<Delegate, Owner*, Operation> DataListener(Owner* owner, Operation operation)
        : Delegate(owner, std::move(operation))
    {
    }

    /// A function, or a lambda that captures nothing. It belongs to the running application.
    template <class Function>
    requires(std::is_pointer_v<Function> || std::is_empty_v<Function>) &&
        std::is_invocable_v<Function&, Payload> DataListener(Function function) : Delegate(AppOwner(), function)
    {
    }
};

/// A callback that takes a text. It has to be named, since it looks just like a DataListener.
class TextListener : public engine::Delegate<void(const std::string&)> {
public:
    template <class... Target>
    explicit TextListener(Target... target) : Delegate(std::move(target)...)
    {
    }
};

/// The name of an event or of an entry: a text, or any other value by its text form.
struct Name {
    Name(const char* text) : Text(text) {}
    Name(std::string_view text) : Text(text) {}
    Name(std::string text) : Text(std::move(text)) {}
    Name(const Value& value) : Text(value.ToText()) {}

    std::string Text;
};

}  // namespace sdk
