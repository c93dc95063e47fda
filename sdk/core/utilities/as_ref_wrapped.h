#pragma once

#include <memory>
#include <utility>

namespace sdk {

/// A box whose copies all share one value, so that any of them can replace it for the others.
template <class T>
class AsRefWrapped {
public:
    AsRefWrapped(T value) : _value(std::make_shared<T>(std::move(value))) {}

    void Set(T value) { *_value = std::move(value); }
    const T& Value() const { return *_value; }
    operator const T&() const { return Value(); }

private:
    std::shared_ptr<T> _value;
};

}  // namespace sdk
