/*
 * Stores listeners by event name and filter, and remembers which names have been emitted. A send
 * first marks the name and then delivers to the listeners of the matching kind, with failures
 * caught. Consuming a name only queues it, and the late-update listener that Init adds does the
 * forgetting. Init therefore has to run for consumed names ever to leave the store.
 */
#include "sdk/core/kernel/hub.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "sdk/core/kernel/event.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk::QuilloxSDK {
namespace {

struct HubState {
    /// By name, then by filter. Entries are never removed, so invokers and deliveries can hold on to them.
    std::unordered_map<std::string, std::map<std::string, Event>> EventListeners;
    // Names only: a send under any filter makes the name count as emitted.
    std::unordered_set<std::string> EventStore;
    std::unordered_set<std::string> ConsumedEvents;
};

HubState& Hub()
{
    return engine::AppState<HubState>();
}

Event& FindOrCreate(const Name& eventName, const Filter& filter)
{
    return Hub().EventListeners[eventName.Text][filter.Key];
}

// Unlike FindOrCreate this never adds an entry, so a mistaken name or filter is reported and not
// silently stored.
Event& Find(const Name& eventName, const Filter& filter)
{
    auto& events = Hub().EventListeners;
    if (const auto named = events.find(eventName.Text); named != events.end()) {
        if (const auto filtered = named->second.find(filter.Key); filtered != named->second.end()) {
            return filtered->second;
        }
    }
    throw KeyNotFoundError(fmt::format("Nobody has listened to {} under the filter {}", eventName.Text, filter.Key));
}

template <class Callback>
void Add(const Name& eventName, Callback callback, const ListenOptions& options)
{
    FindOrCreate(eventName, options.Filter).AddListener(std::move(callback), options.TriggerOnce, options.Order);
}

template <class Callback>
void Remove(const Name& eventName, const Callback& callback, const Filter& filter)
{
    try {
        Find(eventName, filter).RemoveListener(callback);
    } catch (const KeyNotFoundError& error) {
        engine::Log::Error("{}", error.what());
        throw;
    }
}

Event& Emit(const Name& eventName, const Filter& filter)
{
    Hub().EventStore.insert(eventName.Text);
    return FindOrCreate(eventName, filter);
}

void RemoveConsumedEvents()
{
    HubState& hub = Hub();
    // Consumed names stay emitted until this point, so several consumers in one frame can all
    // succeed. A further send of the same name after it was consumed, but before this runs, is
    // forgotten along with it.
    for (const std::string& name : hub.ConsumedEvents) {
        hub.EventStore.erase(name);
    }
    hub.ConsumedEvents.clear();
}

}  // namespace

void Init()
{
    // Added without an order, this goes behind the late-update listeners already present, which
    // can still see the names consumed in this frame.
    AddListener(QuilloxEvent::Engine::ON_LATE_UPDATE, &RemoveConsumedEvents);
}

void AddListener(const Name& eventName, Listener callback, const ListenOptions& options)
{
    Add(eventName, std::move(callback), options);
}

void AddListener(const Name& eventName, DataListener callback, const ListenOptions& options)
{
    Add(eventName, std::move(callback), options);
}

void AddListener(const Name& eventName, TextListener callback, const ListenOptions& options)
{
    Add(eventName, std::move(callback), options);
}

void RemoveListener(const Name& eventName, const Listener& callback, const Filter& filter)
{
    Remove(eventName, callback, filter);
}

void RemoveListener(const Name& eventName, const DataListener& callback, const Filter& filter)
{
    Remove(eventName, callback, filter);
}

void SendSDKEvent(const Name& eventName, const Value& data)
{
    SendSDKEvent(eventName, Filter(), data);
}

void SendSDKEvent(const Name& eventName, const Filter& filter, const Value& data)
{
    HubState& hub = Hub();
    // Marked before delivery and even with no listeners, so that a listener can already query the
    // event and a later DoIfOrWhenOccured runs at once.
    hub.EventStore.insert(eventName.Text);
    if (!hub.EventListeners.contains(eventName.Text)) {
        return;
    }
    // The lookup is inside the guard as well, so a KeyNotFoundError for a name known only under
    // other filters does not reach the sender.
    engine::Guarded([&] {
        Event& event = Find(eventName, filter);
        if (data.IsNull()) {
            event.Invoke();
        } else {
            event.Invoke(data);
        }
    });
}

void BindSDKEventInvoker(const Name& eventName, std::function<void()>& invoker, const Filter& filter)
{
    // The invoker refers to the stored event itself, so it also reaches listeners added after it
    // was bound.
    invoker = [&event = Emit(eventName, filter)] { event.Invoke(); };
}

void BindSDKEventInvoker(const Name& eventName, std::function<void(const Value&)>& invoker, const Filter& filter)
{
    // Always reaches the data listeners, even with a null value, which SendSDKEvent would deliver
    // to those without data.
    invoker = [&event = Emit(eventName, filter)](const Value& data) { event.Invoke(data); };
}

bool IsEventEmitted(const Name& eventName)
{
    return Hub().EventStore.contains(eventName.Text);
}

bool IsUniqueEvent(const Name& eventName)
{
    return IsEventEmitted(eventName);
}

bool ConsumeAllIfEmitted(const std::vector<Name>& eventNames)
{
    // All or nothing: if the first name has been emitted and the second has not, neither is
    // consumed. An empty list answers true.
    if (!std::ranges::all_of(eventNames, [](const Name& name) { return IsEventEmitted(name); })) {
        return false;
    }
    for (const Name& name : eventNames) {
        Hub().ConsumedEvents.insert(name.Text);
    }
    return true;
}

void DoIfOrWhenOccured(const Name& eventName, Listener callback)
{
    // Emitted already, the callback runs once and is not added. Otherwise it is added for good and
    // runs at every send that reaches it.
    if (!IsEventEmitted(eventName)) {
        AddListener(eventName, std::move(callback));
    } else if (callback) {
        // Called directly and not through a send, so an exception goes to the caller.
        callback();
    }
}

}  // namespace sdk::QuilloxSDK
