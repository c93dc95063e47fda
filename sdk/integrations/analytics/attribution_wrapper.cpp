#include "sdk/integrations/analytics/attribution_wrapper.h"

#include <fmt/format.h>

#include "engine/core/stack_trace.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/coroutine_runner.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "services/attribution.h"

namespace sdk {
namespace {

using services::Attribution;

constexpr const char* kRevenueSource = "ironsource_sdk";
/// What a device answers when its user has opted out of tracking.
constexpr const char* kBlankAdvertisingId = "00000000-0000-0000-0000-000000000000";

void OnAttributionChanged(const services::InstallSource& source)
{
    using namespace SDKConstants::UserDataKeys::UserProperties;
    const auto update = [](const char* property, const std::string& value, const char* ifUnknown) {
        QuilloxSDK::UpdateUserProperty(property, value.empty() ? ifUnknown : value);
    };
    update(USER_TRACKER_TOKEN, source.TrackerToken, "NULL_TOKEN");
    update(USER_TRACKER_NAME, source.TrackerName, "NULL_NAME");
    update(USER_TRACKER_UID, source.DeviceId, "NULL_UID");
    update(USER_TRACKER_CAMPAIGN, source.Campaign, "NULL_CAMPAIGN");
}

void OnEventFailure(const services::AttributionFailure& failure)
{
    QuilloxSDK::LogError("[QuilloxAdjust] OnEventFailure: AdID" + failure.DeviceId + " " + failure.Timestamp);
    QuilloxSDK::SendAnalyticEvent("QuilloxAdjust.OnEventFailure",
                                  {{"AdID", failure.DeviceId},
                                   {"Timestamp", failure.Timestamp},
                                   {"Message", failure.Message},
                                   {"CallbackId", failure.CallbackId},
                                   {"EventToken", failure.EventToken}},
                                  EventOptions::WithGameProgress());
}

services::AttributionEvent::Parameters InPairs(const std::vector<std::string>& flatList)
{
    services::AttributionEvent::Parameters pairs;
    for (std::size_t i = 0; i + 1 < flatList.size(); i += 2) {
        pairs.emplace_back(flatList[i], flatList[i + 1]);
    }
    return pairs;
}

std::optional<services::Money> MoneyOf(std::optional<double> amount, const std::string& currency)
{
    if (!amount || currency.empty()) {
        return std::nullopt;
    }
    return services::Money{*amount, currency};
}

}  // namespace

QuilloxAdjust& QuilloxAdjust::Instance()
{
    return engine::AppState<QuilloxAdjust>();
}

void QuilloxAdjust::BindTracker()
{
    QuilloxSDK::FunctionBinder::Bind(QuilloxSDK::SDKQuery::Attribution::GET_TRACKER,
                                     []() -> IAttributionTracker* { return &Instance(); });
}

void QuilloxAdjust::Initialize()
{
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {&Instance(), &QuilloxAdjust::PollAuthorization});
}

void QuilloxAdjust::PollAuthorization()
{
    if (Attribution::Current().TrackingAuthorization() != Attribution::kAuthorizationNotDetermined) {
        QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &QuilloxAdjust::PollAuthorization});
        QuilloxSDK::SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_ATT_RESULTED);
        InitializeAdjust();
    }
}

void QuilloxAdjust::InitializeAdjust()
{
    _adjustUCSID = SDKConfig::GetConfigSafe<std::string>(SDKConfig::STR_ADJUST_UCS_ID, "");
    Attribution::Current().Start({.AppToken = SDKConfig::GetConfig<std::string>(SDKConfig::STR_ADJUST_APP_TOKEN),
                                  .IsProduction = true,
                                  .Logging = services::LogLevel::Error,
                                  .OnSourceChanged = OnAttributionChanged,
                                  .OnEventFailure = OnEventFailure});
    const auto onRunnerReady = [this] {
        ReportConsent();
        AwaitAttribution();
    };
    QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::Engine::CoroutineRunner::ON_COROUTINE_RUNNER_READY,
                                  {this, onRunnerReady});
}

void QuilloxAdjust::ReportConsent()
{
    using SDKConstants::UserDataKeys::USER_CONSENT;
    if (UserData::LoadOrDefault(USER_CONSENT, false)) {
        return;
    }
    if (!UserData::HasKey(USER_CONSENT)) {
        UserData::Save(USER_CONSENT, false);
        TrackUCS(false);
    }
    QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::Consent::ACCEPTED, {this, [this] { TrackUCS(true); }});
}

void QuilloxAdjust::AwaitAttribution()
{
    QuilloxSDK::CoroutineRunner()->DoAfterCondition(
        [] { return Attribution::Current().Source().has_value(); },
        [] {
            OnAttributionChanged(Attribution::Current().Source().value());
            QuilloxSDK::SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_INITIALIZED);
        });
}

void QuilloxAdjust::TrackEvent(const AppTrackingEvent& trackingEvent, const Parameters& additionalCallbacks)
{
    services::AttributionEvent event;
    event.Token = trackingEvent.EventToken();
    event.Revenue = MoneyOf(trackingEvent.Revenue(), trackingEvent.Currency());
    event.CallbackParameters = InPairs(trackingEvent.CallbackList());
    event.PartnerParameters = InPairs(trackingEvent.PartnerList());
    event.TransactionId = trackingEvent.TransactionId();
    event.CallbackId = trackingEvent.CallbackId();
    for (const auto& [key, value] : additionalCallbacks) {
        if (value.IsNull()) {
            throw NullReferenceError("The callback parameter " + key + " is null");
        }
        event.CallbackParameters.emplace_back(key, value.ToText());
    }
    Attribution::Current().TrackEvent(event);
}

void QuilloxAdjust::TrackEvent(const std::string& token, const Parameters& callbackParams)
{
    try {
        TrackEvent(AppTrackingEvent(token), callbackParams);
    } catch (const std::exception& failure) {
        QuilloxSDK::LogError(
            fmt::format("Exception in QuilloxAdjust.TrackEvent -> {} {}", failure.what(), engine::CaptureStackTrace()));
    }
}

void QuilloxAdjust::TrackRevenue(const QuilloxAdImpressionData& info)
{
    Attribution::Current().TrackAdRevenue({kRevenueSource,
                                           MoneyOf(info.Revenue, QuilloxAdImpressionData::CURRENCY_TYPE),
                                           info.AdNetwork, info.AdUnit, info.Placement});
}

void QuilloxAdjust::TrackRevenue(const QuilloxAdInfo& info)
{
    Attribution::Current().TrackAdRevenue(
        {kRevenueSource, MoneyOf(info.Revenue, info.Currency()), info.AdNetwork, info.AdUnit});
}

void QuilloxAdjust::RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback)
{
    Attribution::Current().RequestAdvertisingId([onCallback = std::move(onCallback)](const std::string& id) {
        onCallback(!id.empty() && id != kBlankAdvertisingId);
    });
}

void QuilloxAdjust::TrackUCS(bool status)
{
    if (!_adjustUCSID.empty()) {
        TrackEvent(AppTrackingEvent(_adjustUCSID), {{"consent_status", status ? "1" : "0"}});
    }
}

void QuilloxAdjust::RequestATT(const std::function<void(int)>& callback)
{
    if (callback) {
        callback(-1);
    }
}

}  // namespace sdk
