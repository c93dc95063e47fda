#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// A multicast event. Handlers run in the order they were added and end with their owners.
///
/// Delivery goes over a snapshot, so a handler may add, remove or destroy anything, the event included. An exception
/// in a handler ends the delivery and reaches whoever raised the event.
template <class... Args>
class Event {
public:
    /// A function, or an owner's operation, that the event calls.
    using Handler = Delegate<void(Args...)>;

    /// Adds a handler last.
    void Add(Handler handler) { Edit().push_back(std::move(handler)); }

    /// Adds an owner's operation last; it is dropped when the owner dies.
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation operation)
    {
        Add(Handler(owner, std::move(operation)));
    }

    /// Adds a handler at this place in the order, or last if there are not that many.
    void Insert(std::size_t position, Handler handler)
    {
        List& handlers = Edit();
        handlers.insert(position < handlers.size() ? handlers.begin() + position : handlers.end(), std::move(handler));
    }

    /// Removes the last handler equal to this one, if there is any.
    void Remove(const Handler& handler)
    {
        List& handlers = Edit();
        for (auto it = handlers.end(); it != handlers.begin();) {
            if (*--it == handler) {
                handlers.erase(it);
                return;
            }
        }
    }

    /// Removes the last handler of this owner and operation, if there is any.
    template <class Owner, class Operation>
    void Remove(Owner* owner, Operation operation)
    {
        Remove(Handler(owner, std::move(operation)));
    }

    /// Removes every handler of this owner.
    void RemoveAll(const Object* owner)
    {
        std::erase_if(Edit(), [id = owner->Id()](const Handler& handler) { return handler.OwnerId() == id; });
    }

    /// Removes every handler.
    void Clear() { _handlers.reset(); }

    /// Whether any handler with a living owner is left.
    bool HasHandlers() const
    {
        for (std::size_t i = 0; _handlers && i < _handlers->size(); ++i) {
            if ((*_handlers)[i]) {
                return true;
            }
        }
        return false;
    }

    /// Calls every handler, in order.
    void Raise(Args... args) const
    {
        if (const std::shared_ptr<const List> snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler) {
                    handler(args...);
                }
            }
        }
    }

private:
    using List = std::vector<Handler>;

    /// The list, copied first if a delivery is reading it, and without the handlers of dead owners.
    List& Edit()
    {
        if (_handlers.use_count() != 1) {
            _handlers = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<List> _handlers;
};

}  // namespace engine
