#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/kernel/listener.h"

// The event hub: whoever has news sends it by name, and anyone may listen. Main thread only. Delivery is synchronous
// and re-entrant, and goes over the listeners as they stood when it began.
namespace sdk::QuilloxSDK {

inline constexpr const char* NO_FILTER_KEY = "_NF";

/// One of the separate channels that an event name can have.
struct Filter {
    Filter() = default;
    explicit Filter(std::string key) : Key(std::move(key)) {}

    std::string Key = NO_FILTER_KEY;
};

/// How a listener is added: `AddListener(name, listener, {.Order = 0})`.
struct ListenOptions {
    QuilloxSDK::Filter Filter{};
    /// The event delivers at most once. The last listener added decides this for all of them.
    bool TriggerOnce = false;
    /// The place among the listeners of its kind; by default, or beyond the end, the last.
    std::optional<unsigned> Order;
};

/// Start-up hook: consumed events are forgotten at the end of each frame.
void Init();

/// Hears the sends without data.
void AddListener(const Name& eventName, Listener callback, const ListenOptions& options = {});
/// Hears the sends with data.
void AddListener(const Name& eventName, DataListener callback, const ListenOptions& options = {});
/// No send reaches a text listener; only Event::Invoke with a text does.
void AddListener(const Name& eventName, TextListener callback, const ListenOptions& options = {});

/// Removes the last equal listener. Logs and throws KeyNotFoundError if the event never had any under this filter.
void RemoveListener(const Name& eventName, const Listener& callback, const Filter& filter = {});
void RemoveListener(const Name& eventName, const DataListener& callback, const Filter& filter = {});

/// Marks the event as emitted and delivers it. A listener's failure is logged and ends this delivery.
void SendSDKEvent(const Name& eventName, const Value& data = {});
void SendSDKEvent(const Name& eventName, const Filter& filter, const Value& data = {});

/// Hands out a direct way to deliver the event, with no lookups and no catching. The event counts as emitted at once.
void BindSDKEventInvoker(const Name& eventName, std::function<void()>& invoker, const Filter& filter = {});
void BindSDKEventInvoker(const Name& eventName, std::function<void(const Value&)>& invoker, const Filter& filter = {});

bool IsEventEmitted(const Name& eventName);
bool IsUniqueEvent(const Name& eventName);

/// Whether all of these have been emitted.
template <class... Names>
bool IsEventEmitted(const Name& first, const Name& second, const Names&... others)
{
    return IsEventEmitted(first) && IsEventEmitted(second, others...);
}

/// If all of these have been emitted, answers true and has them forgotten at the end of the frame.
bool ConsumeAllIfEmitted(const std::vector<Name>& eventNames);

template <class... Names>
bool ConsumeIfEmitted(const Name& first, const Names&... others)
{
    return ConsumeAllIfEmitted({first, Name(others)...});
}

/// Runs the callback now if the event has been emitted; otherwise it runs at every later send.
void DoIfOrWhenOccured(const Name& eventName, Listener callback);

}  // namespace sdk::QuilloxSDK
