#include "sdk/integrations/analytics/hosted_service_wrapper.h"

#include "engine/core/log.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/values/json.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "sdk/integrations/remote_config/quillox_remote_config.h"
#include "sdk/integrations/remote_config/remote_getters.h"
#include "sdk/integrations/shared/routed_events.h"
#include "services/hosted_service.h"

namespace sdk {
namespace {

namespace Events = QuilloxEvent::ThirdParties::Firebase;
using QuilloxSDK::FunctionBinder;
using QuilloxSDK::SDKQuery::Analytics::UPDATE_USER_PROPERTY;
using SDKConstants::AnalyticPlatforms::FIREBASE;
using services::HostedService;

/// Only parameters with this prefix are sent as numbers.
constexpr std::string_view kMetricPrefix = "m_";

QuilloxFirebase& Self()
{
    return engine::AppState<QuilloxFirebase>();
}

template <class T>
void Enqueue(std::deque<T>& queue, T item)
{
    if (queue.size() == QuilloxFirebase::kMaxQueued) {
        queue.pop_front();
    }
    queue.push_back(std::move(item));
}

}  // namespace

void QuilloxFirebase::BindAnalyticsEarly()
{
    FunctionBinder::Bind(UPDATE_USER_PROPERTY, [](const std::string& property, const Value& value) {
        Enqueue(Self()._propertyUpdateQueue, {property, value});
    });
    ListenToRoutedEvents(FIREBASE, {&Self(), &QuilloxFirebase::QueueEvent});
}

void QuilloxFirebase::BindFireStoreEarly()
{
    // The game keeps no remote documents, so a request for one is never answered.
    FunctionBinder::Bind(QuilloxSDK::SDKQuery::RemoteDocument::GET_DOCUMENT,
                         [](const Value&, const Value&, const Value&) {});
}

void QuilloxFirebase::BindRemoteConfigEarly()
{
    BindRemoteGetters([](const char* getter, const Value& key, const Value& defaultValue) {
        engine::Log::Error("Called Before RC Callback : {0}:{1}", getter, key.ToText());
        return defaultValue;
    });
}

void QuilloxFirebase::InitializeApp()
{
    HostedService::Current().CheckDependencies([](const std::string& status) { Self().OnDependenciesChecked(status); });
}

void QuilloxFirebase::OnDependenciesChecked(const std::string& status)
{
    if (status != HostedService::kAvailable) {
        QuilloxSDK::LogError("Could not resolve all of the hosted service's dependencies: " + status);
        QuilloxSDK::SendSDKEvent(Events::INITIALIZATION_ERROR);
        return;
    }
    QuilloxSDK::SendSDKEvent(Events::INITIALIZED);
    InitializeAnalytics();
    InitializeRemoteConfig();
}

void QuilloxFirebase::InitializeAnalytics()
{
    FunctionBinder::Bind(UPDATE_USER_PROPERTY, &UpdateUserProperty);
    for (const UserProperty& property : std::exchange(_propertyUpdateQueue, {})) {
        UpdateUserProperty(property.Name, property.Value);
    }
    QuilloxSDK::DoConsentRequiringAction([] {
        HostedService::Current().SetUserProperty(HostedService::kAdPersonalization, "true");
        HostedService::Current().SetCollectionEnabled(true);
    });

    StopListeningToRoutedEvents(FIREBASE, {this, &QuilloxFirebase::QueueEvent});
    ListenToRoutedEvents(FIREBASE, &OnAnalyticEventReceivedForSending);
    for (const AnalyticEvent& event : std::exchange(_eventQueue, {})) {
        OnAnalyticEventReceivedForSending(event);
    }
    QuilloxSDK::AddListener(QuilloxEvent::InternalAnalytics::ROAS, &OnROASTracking);
    QuilloxSDK::SendSDKEvent(Events::ANALYTICS_INITIALIZED);
}

void QuilloxFirebase::QueueEvent(const AnalyticEvent& event)
{
    Enqueue(_eventQueue, event);
}

void QuilloxFirebase::UpdateUserProperty(const std::string& property, const Value& value)
{
    HostedService::Current().SetUserProperty(property, value.ToText());
    QuilloxSDK::SendSDKEvent(QuilloxEvent::InternalAnalytics::USER_PROPERTY_UPDATED, UserProperty{property, value});
}

void QuilloxFirebase::OnAnalyticEventReceivedForSending(const Value& pair)
{
    const auto* event = pair.TryAs<AnalyticEvent>();
    if (event == nullptr) {
        engine::Log::Error("[QuilloxFirebase] NULL event received!");
        return;
    }
    services::Fields fields;
    for (const auto& [name, value] : event->Data) {
        if (value.IsNull()) {
            engine::Log::Error("Value of \"{}\" is Null! Skipping...", name);
        } else if (const auto number = AsNumberField(value); number && name.starts_with(kMetricPrefix)) {
            fields.emplace_back(name, *number);
        } else {
            fields.emplace_back(name, value.ToText());
        }
    }
    HostedService::Current().LogEvent(event->Name, fields);
}

void QuilloxFirebase::OnROASTracking(const QuilloxAdInfo& info)
{
    const services::Fields fields{
        {HostedService::kAdPlatform, info.MediationName()}, {HostedService::kAdSource, info.AdNetwork},
        {HostedService::kAdUnitName, info.AdUnit},          {HostedService::kAdFormat, ToString(info.AdType)},
        {HostedService::kValue, info.Revenue.value_or(0)},  {HostedService::kCurrency, info.Currency()},
    };
    HostedService::Current().LogEvent("ad_impression", fields);
    HostedService::Current().LogEvent("custom_ad_impression", fields);
}

void QuilloxFirebase::InitializeRemoteConfig()
{
    QuilloxSDK::SendSDKEvent(Events::REMOTE_CONFIG_FECTHING_STARTED);
    if (HostedService::Current().ServesRemoteValues()) {
        Fetch();
    } else {
        // The game starts on the first result, and a service with no values must not beat the maker's document to it.
        QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED, {this, &QuilloxFirebase::Fetch});
    }
}

void QuilloxFirebase::Fetch()
{
    if (std::exchange(_hasFetched, true)) {
        return;
    }
    HostedService::Current().Fetch([this] {
        _rcFetchTimeOutTimer.reset();
        Activate();
    });
    const auto armDeadline = [this] {
        if (_rcFetchTimeOutTimer) {
            _rcFetchTimeOutTimer->SetDuration(kFetchDeadlineSeconds)
                .SetOnComplete({this, &QuilloxFirebase::Activate})
                .Start();
        }
    };
    QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::Engine::ON_AWAKE, {this, armDeadline});
}

void QuilloxFirebase::Activate()
{
    HostedService::Current().Activate(
        std::bind_front(&QuilloxFirebase::RemoteConfigFetchingAndActivationComplete, this));
}

void QuilloxFirebase::RemoteConfigFetchingAndActivationComplete(std::optional<bool> hasNewValues)
{
    const bool hasTimedOut = _rcFetchTimeOutTimer.has_value();
    if (!HostedService::Current().ServesRemoteValues()) {
        // The result then speaks for the maker's document, and a game left on its defaults is no success.
        hasNewValues = remoteconfig::QuilloxRemoteConfig::IsApplied();
    } else if (hasTimedOut || hasNewValues.has_value()) {
        _activeConfig = HostedService::Current().ActiveValues();
        BindRemoteGetters([this](const char*, const Value& key, const Value& defaultValue) {
            return FindActiveValue(key.ToText(), defaultValue);
        });
    }
    QuilloxSDK::SendSDKEvent(Events::REMOTE_CONFIG_INITIALIZED, !hasTimedOut && hasNewValues.value_or(false));
}

Value QuilloxFirebase::FindActiveValue(const std::string& key, const Value& defaultValue) const
{
    const auto found = _activeConfig.find(key);
    if (found == _activeConfig.end()) {
        return defaultValue;
    }
    // The service keeps only texts; a number or a flag is read out of one as JSON would have it.
    try {
        return defaultValue.Is<std::string>() ? found->second : SerializingUtility::FromJson(found->second);
    } catch (const FormatError&) {
        return found->second;
    }
}

}  // namespace sdk
