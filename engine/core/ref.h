#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

/// Throws std::logic_error naming the type that a dead or empty handle was asked for.
[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A checked handle to an Object, or to an interface of one. It owns nothing and is trivially copyable.
///
/// It tests false from the moment its target is destroyed. The target stays usable until the end of that frame, so
/// that a callback which destroys its own object can finish; after that, using the handle throws.
template <class T>
class Ref {
public:
    /// An empty handle, which tests false.
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    /// A handle to an object, or to nothing if the pointer is null.
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _id(target ? target->Id() : ObjectId()) {}

    /// A handle to this object.
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    /// The same target, seen as a base or interface.
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Id().IsAllocated() ? &*other : nullptr), _id(other.Id())
    {
    }

    /// A handle to something that lives exactly as long as the object does, such as an interface found by a cast.
    static Ref Through(const Object& object, T& target)
    {
        Ref handle;
        handle._target = &target;
        handle._id = object.Id();
        return handle;
    }

    /// Whether the target is alive.
    explicit operator bool() const { return _id.IsAlive(); }
    /// The target; throws once it has been freed, or if there never was one.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_id.IsAllocated()) {
            ThrowDeadHandle(typeid(T*));
        }
        return *_target;
    }

    /// The target while it is alive, otherwise null.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    /// The target's identity, which outlives it.
    ObjectId Id() const { return _id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

private:
    T* _target = nullptr;
    ObjectId _id;
};

/// Lets `Ref(node)` name its own type.
template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
