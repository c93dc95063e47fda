#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "engine/core/delegate.h"

namespace console {

/// An event that any thread may raise, join and leave. Handlers run on the raising thread, over a snapshot.
class SharedEvent {
public:
    using Subscription = int;

    Subscription Add(engine::Action handler)
    {
        const std::scoped_lock lock(_mutex);
        _handlers.emplace(++_last, std::move(handler));
        return _last;
    }

    void Remove(Subscription subscription)
    {
        const std::scoped_lock lock(_mutex);
        _handlers.erase(subscription);
    }

    void Raise() const
    {
        std::unique_lock lock(_mutex);
        const auto snapshot = _handlers;
        lock.unlock();
        for (const auto& [subscription, handler] : snapshot) {
            handler();
        }
    }

private:
    mutable std::mutex _mutex;
    std::map<Subscription, engine::Action> _handlers;
    Subscription _last = 0;
};

}  // namespace console
