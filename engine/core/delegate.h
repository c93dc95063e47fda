#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/object.h"

namespace engine {

template <class Signature>
class Delegate;

/// An operation together with the object that it belongs to and ends with.
///
/// Two delegates are equal when they name the same operation of the same object. A lambda is one operation however
/// often it is evaluated, whatever it captures.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    /// A method: `{this, &Gate::OnOpened}`.
    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<Result, Method, Owner*, Args...>
    Delegate(Owner* owner, Method method)
        : _owner(owner->Id()),
          _operation(IdentityOf(method)),
          _call([owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); })
    {
    }

    /// A function or lambda that may use its owner: `{this, [this] { Open(); }}`.
    template <class Callable>
    requires(!std::is_member_pointer_v<Callable> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(const Object* owner, Callable callable)
        : _owner(owner->Id()), _operation(IdentityOf(callable)), _call(std::move(callable))
    {
    }

    /// A function, or a lambda that captures nothing. It belongs to the running application.
    template <class Function>
    requires std::convertible_to<Function, Result (*)(Args...)> Delegate(Function function)
        : Delegate(&AppScope::Current(), static_cast<Result (*)(Args...)>(function))
    {
    }

    /// False when empty, and once the owner is dead.
    explicit operator bool() const { return _owner.IsAlive(); }
    Result operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

    ObjectId OwnerId() const { return _owner; }
    bool operator==(const Delegate& other) const { return _owner == other._owner && _operation == other._operation; }

private:
    using Identity = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Callable>
    static Identity IdentityOf(const Callable& callable)
    {
        if constexpr (std::is_class_v<Callable>) {
            static char onePerType = 0;
            return IdentityOf(&onePerType);
        } else {
            static_assert(sizeof(Callable) <= sizeof(Identity));
            Identity identity{};
            std::memcpy(identity.data(), &callable, sizeof(Callable));
            return identity;
        }
    }

    ObjectId _owner;
    Identity _operation{};
    std::function<Result(Args...)> _call;
};

/// A plain callback, for whatever keeps track of its owner by other means (a tween, a clip).
using Action = std::function<void()>;

}  // namespace engine
