#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// The same as `dynamic_cast<T*>(&object)`, remembered by the object's type. Every object of one type answers alike,
/// at the same offset, and looking that up costs a small part of the cast's walk through the type's bases, which
/// compares their names. Each thread keeps its own memory.
template <class T, class Base>
T* RememberedCast(Base& object)
{
    constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;

    auto* const start = reinterpret_cast<std::byte*>(&object);
    const auto [entry, isNew] = offsets.try_emplace(&typeid(object), kNotOne);
    if (isNew) {
        if (T* match = dynamic_cast<T*>(&object)) {
            entry->second = reinterpret_cast<std::byte*>(const_cast<std::remove_const_t<T>*>(match)) - start;
        }
    }
    return entry->second == kNotOne ? nullptr : reinterpret_cast<T*>(start + entry->second);
}

}  // namespace engine
