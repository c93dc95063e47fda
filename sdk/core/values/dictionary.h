#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/core/values/errors.h"

namespace sdk {

/// A small map that keeps its entries in the order they were added.
template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    /// Throws DuplicateKeyError if the key is taken.
    void Add(K key, V value)
    {
        if (Contains(key)) {
            throw DuplicateKeyError("An entry with the same key has already been added: " + Describe(key));
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }

    /// Adds the entry, or replaces its value where it stands.
    void Set(K key, V value)
    {
        if (V* held = Find(key)) {
            *held = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    void Remove(const K& key)
    {
        std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
    }

    /// Null if the key is absent.
    const V* Find(const K& key) const
    {
        for (const Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws KeyNotFoundError if the key is absent.
    const V& At(const K& key) const
    {
        const V* value = Find(key);
        if (value == nullptr) {
            throw KeyNotFoundError("The dictionary has no such key: " + Describe(key));
        }
        return *value;
    }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static std::string Describe([[maybe_unused]] const K& key)
    {
        if constexpr (std::is_convertible_v<K, std::string>) {
            return key;
        } else {
            return "(not a text)";
        }
    }

    std::vector<Entry> _entries;
};

}  // namespace sdk
