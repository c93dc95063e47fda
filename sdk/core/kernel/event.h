#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/kernel/listener.h"

namespace sdk::QuilloxSDK {

/// The listeners of one event name and filter: a list for each kind of callback.
class Event {
public:
    /// Appends, and leaves the trigger-once flag as it is.
    template <class Callback>
    void AddListener(Callback callback)
    {
        AddListener(std::move(callback), _triggerOnce);
    }

    /// `triggerOnce` holds for the whole event from now on.
    template <class Callback>
    void AddListener(Callback callback, bool triggerOnce, std::optional<unsigned> order = {})
    {
        _triggerOnce = triggerOnce;
        auto& list = ListFor(callback);
        if (order) {
            list.Insert(*order, std::move(callback));
        } else {
            list.Add(std::move(callback));
        }
    }

    template <class Callback>
    void RemoveListener(const Callback& callback)
    {
        ListFor(callback).Remove(callback);
    }

    // Each reaches only the callbacks of its kind, but uses up a trigger-once event for all of them.
    void Invoke() { Deliver(_callbacks); }
    void Invoke(const std::string& text) { Deliver(_strCallbacks, text); }
    void Invoke(const Value& data) { Deliver(_objCallbacks, Payload(data)); }

private:
    engine::Event<>& ListFor(const Listener&) { return _callbacks; }
    engine::Event<const std::string&>& ListFor(const TextListener&) { return _strCallbacks; }
    engine::Event<Payload>& ListFor(const DataListener&) { return _objCallbacks; }

    template <class List, class... Argument>
    void Deliver(const List& list, const Argument&... argument)
    {
        if (_triggerOnce && _triggered) {
            return;
        }
        _triggered = true;
        list.Raise(argument...);
    }

    bool _triggerOnce = false;
    bool _triggered = false;
    engine::Event<> _callbacks;
    engine::Event<const std::string&> _strCallbacks;
    engine::Event<Payload> _objCallbacks;
};

}  // namespace sdk::QuilloxSDK
