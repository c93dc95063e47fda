/*
 * Hands items from several threads to whoever drains them, with one mutex guarding the vector.
 */
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace console {

/// A queue that any thread may fill.
template <class T>
class LockedQueue {
public:
    void Push(T item)
    {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    bool IsEmpty() const
    {
        const std::scoped_lock lock(_mutex);
        return _items.empty();
    }

    /// Oldest first.
    std::vector<T> TakeAll()
    {
        const std::scoped_lock lock(_mutex);
        // Swaps the items out, so the caller handles them without the lock and others may push
        // meanwhile.
        return std::exchange(_items, {});
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace console
