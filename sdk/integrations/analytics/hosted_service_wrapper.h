#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/runtime/timer.h"
#include "sdk/core/vocabulary/payloads.h"

namespace sdk {

/// The wrapper over the hosted analytics and remote-configuration service.
class QuilloxFirebase : public engine::Object {
public:
    /// How many events, and how many user properties, can wait for the service; the oldest make room.
    static constexpr std::size_t kMaxQueued = 1000;
    static constexpr float kFetchDeadlineSeconds = 12;

    // Start-up hooks.
    static void BindAnalyticsEarly();
    static void BindFireStoreEarly();
    static void BindRemoteConfigEarly();
    static void InitializeApp();

private:
    void OnDependenciesChecked(const std::string& status);

    void InitializeAnalytics();
    void QueueEvent(const AnalyticEvent& event);
    static void UpdateUserProperty(const std::string& property, const Value& value);
    static void OnAnalyticEventReceivedForSending(const Value& pair);
    static void OnROASTracking(const QuilloxAdInfo& info);

    void InitializeRemoteConfig();
    void Fetch();
    void Activate();
    void RemoteConfigFetchingAndActivationComplete(std::optional<bool> hasNewValues);
    Value FindActiveValue(const std::string& key, const Value& defaultValue) const;

    std::deque<UserProperty> _propertyUpdateQueue;
    std::deque<AnalyticEvent> _eventQueue;
    /// Gone once the fetch has ended.
    std::optional<Timer> _rcFetchTimeOutTimer{std::in_place};
    std::map<std::string, std::string> _activeConfig;
    bool _hasFetched = false;
};

}  // namespace sdk
