/*
 * Turns the moments of adverts into two parallel reports, one for attribution and one for
 * analytics. An opportunity goes out at once with the stopwatch reading and what showing an advert
 * would give. A start first adds its revenue and advances its counters, then builds its
 * parameters, then goes to the attribution tracker, and last to analytics. A banner is split in
 * two: its start is only remembered, and its later revenue triggers the report. Both user ids keep
 * a placeholder until their load methods have run.
 */
#include "sdk/core/adverts/ad_reporter.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/stack_trace.h"
#include "sdk/core/adverts/attribution_tracker.h"
#include "sdk/core/adverts/lifetime_value.h"
#include "sdk/core/analytics/in_game_analytics_provider.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/stored_counter.h"
#include "sdk/core/store/user_session_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace Events = SDKConstants::AdTrackingEvents;
namespace Properties = SDKConstants::UserDataKeys::UserProperties;
using AdType = AdReporter::AdType;

/// The names under which one type of advert is reported and counted. Banners have only the first two.
struct AdNames {
    const char* StartEvent = nullptr;
    SDKConfig::SDKConfigKeys StartToken{};
    const char* OpportunityEvent = nullptr;
    SDKConfig::SDKConfigKeys OpportunityToken{};
    const char* RevenueSum = nullptr;
    const char* StartsEver = nullptr;
    const char* StartsThisRun = nullptr;
};

// The counter names stay null here, so a banner must not reach CountStart or HandleAdOppTracking,
// which would look values up by a null name.
constexpr AdNames kBanner{Events::Banner::START_BANNER, SDKConfig::STR_ADJUST_BANNER_EVENT_ID};

constexpr AdNames kInterstitial{
    .StartEvent = Events::Interstitial::START_INT,
    .StartToken = SDKConfig::STR_ADJUST_INTERSTITIAL_EVENT_ID,
    .OpportunityEvent = Events::Interstitial::OPP_INT,
    .OpportunityToken = SDKConfig::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    .RevenueSum = Properties::EST_LTV_INT,
    .StartsEver = Properties::USER_INT_START_COUNT,
    .StartsThisRun = SDKConstants::UserSessionDataKeys::INT_SHOW_COUNT,
};

constexpr AdNames kRewarded{
    .StartEvent = Events::Rewarded::START_REW,
    .StartToken = SDKConfig::STR_ADJUST_REWARDED_EVENT_ID,
    .OpportunityEvent = Events::Rewarded::OPP_REW,
    .OpportunityToken = SDKConfig::STR_ADJUST_REWARDED_OPP_EVENT_ID,
    .RevenueSum = Properties::EST_LTV_REW,
    .StartsEver = Properties::USER_REW_START_COUNT,
    .StartsThisRun = SDKConstants::UserSessionDataKeys::REW_SHOW_COUNT,
};

/// The callback parameters of a start that its analytics event repeats.
constexpr const char* kRepeatedInAnalytics[] = {
    "adUnit",       "country",    "ab",        "segmentName", "adNetwork",
    "instanceName", "instanceId", "impSource", "is_user_id",  "adjust_ad_id",
};

// Whatever is neither Banner nor Interstitial gets the rewarded names, so a new advert type needs
// its own branch here.
const AdNames& NamesOf(AdType type)
{
    if (type == AdType::Banner) {
        return kBanner;
    }
    return type == AdType::Interstitial ? kInterstitial : kRewarded;
}

// Only exceptions derived from std::exception stop here; others pass on to the caller. Nothing is
// rolled back: if the tracker throws during a start, the counters have already moved and the
// analytics event is not sent.
template <class Report>
void LogFailureOf(Report report)
{
    try {
        report();
    } catch (const std::exception& error) {
        QuilloxSDK::LogError(fmt::format("QuilloxAppTracking Send App Tracking Analytic Exception \n|-{}\n |-{}",
                                         error.what(), engine::CaptureStackTrace()));
    }
}

// Six fixed decimals keep fractions of a cent, which single adverts earn: 0.00125 becomes
// "0.001250".
std::string Dollars(double amount)
{
    return fmt::format("{:.6f}", amount);
}

int StartsThisRun(const AdNames& names)
{
    return UserSessionData::GetUserSessionValue(names.StartsThisRun, 0).As<int>();
}

/// Answers which start of this run it is.
int CountStart(const QuilloxAdInfo& adInfo, const AdNames& names)
{
    // A negative revenue adds 0, so it cannot lower the sum. NaN adds 0 as well, because std::max
    // answers its first argument when the comparison is false. A start without revenue leaves the
    // sum alone but is still counted.
    if (adInfo.Revenue) {
        LifetimeValue::AddRevenue(names.RevenueSum, std::max(0.0, *adInfo.Revenue));
    }
    QuilloxSDK::UpdateUserProperty(names.StartsEver, NextCount(names.StartsEver, 0));
    // The counter holds the starts before this one, so the first start of a run finds 0, answers 1
    // and stores 1. From then on HandleAdOppTracking names its time "gap" instead of "first".
    const int order = StartsThisRun(names) + 1;
    UserSessionData::SetUserSessionValue(names.StartsThisRun, order);
    return order;
}

/// What would come of showing an advert now.
const char* StatusOf(AdType type)
{
    // The gap is checked before readiness, so an interstitial that is loaded but comes too soon is
    // reported as "gapNotReached", not as "showed".
    if (type == AdType::Interstitial && QuilloxSDK::IsInterstitialInGap()) {
        return "gapNotReached";
    }
    const bool isReady =
        type == AdType::Rewarded ? QuilloxSDK::IsRewardedAdReady() : QuilloxSDK::IsInterstitialAdReady();
    return isReady ? "showed" : "notFilled";
}

}  // namespace

// Gathers the whole progress and keeps four of its keys. Gathering asks the game for its level, so
// this throws if the game has not registered its functions.
Parameters AttributionProgress()
{
    return DictionaryUtilities::GetSubDictionary(InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                                 {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"});
}

// The sum grows by the revenue of this record, while the report describes the record kept at the
// banner's start. If no banner has started, the revenue is still added and the report ends as a
// logged error.
void AdReporter::BannerRevenueCallbackHandler(const QuilloxAdInfo& adInfo)
{
    if (adInfo.Revenue) {
        LifetimeValue::AddRevenue(Properties::EST_LTV_BANNER, *adInfo.Revenue);
    }
    HandleAdStartTracking(_lastBannerData, AdType::Banner);
}

void AdReporter::StartStopwatch()
{
    // The longest duration a float can hold lets the timer count upwards for the whole run instead
    // of running out.
    _timer.SetDuration(std::numeric_limits<float>::max()).Restart();
}

void AdReporter::LoadMediationUserId()
{
    _mediationUserId = UserData::LoadOrDefault<std::string>(SDKConstants::UserDataKeys::USER_APP_WISE_UID, {});
}

void AdReporter::LoadAttributionUserId()
{
    _attributionUserId = UserData::LoadOrDefault<std::string>(Properties::USER_TRACKER_UID, {});
}

void AdReporter::HandleAdOppTracking(AdType type) const
{
    LogFailureOf([&] {
        const AdNames& names = NamesOf(type);
        const auto token = SDKConfig::GetConfig<std::string>(names.OpportunityToken);
        // Both names carry the same stopwatch reading; the choice depends on whether an advert of
        // this type has started in this run. After 12.5 seconds without one, the entry is "first"
        // with "12.50".
        Parameters parameters{
            {StartsThisRun(names) == 0 ? "first" : "gap", fmt::format("{:.2f}", _timer.ElapsedTime())},
            {"status", StatusOf(type)},
            {"is_user_id", _mediationUserId},
            {"adjust_ad_id", _attributionUserId},
        };
        // Attribution gets the parameters first, because the analytics call below moves them away.
        QuilloxSDK::SendAppTrackingEvent(token, parameters, EventOptions::WithGameProgress());
        QuilloxSDK::SendAnalyticEvent(names.OpportunityEvent, std::move(parameters), EventOptions::WithGameProgress());
    });
}

void AdReporter::HandleAdStartTracking(const std::optional<QuilloxAdInfo>& adInfo, AdType type) const
{
    LogFailureOf([&] {
        // Only the banner path can arrive here empty. Throwing inside the lambda lets LogFailureOf
        // record it like any other failure.
        if (!adInfo) {
            throw NullReferenceError("A banner has paid before any has started");
        }
        ReportStart(*adInfo, type);
    });
}

void AdReporter::ReportStart(const QuilloxAdInfo& adInfo, AdType type) const
{
    const AdNames& names = NamesOf(type);
    AppTrackingEvent event(SDKConfig::GetConfig<std::string>(names.StartToken));
    Parameters parameters;
    // Banners have no counters, so their reports carry no ShowOrder.
    if (type != AdType::Banner) {
        const std::string order = std::to_string(CountStart(adInfo, names));
        event.addCallbackParameter("ShowOrder", order);
        parameters.Add("ShowOrder", order);
    }

    const auto callbackParameters = CallbackParametersOf(adInfo);
    event.addCallbackParameters(callbackParameters);
    // The tracker is looked up before analytics is told, so a missing tracker ends the report here
    // and neither of the events below is sent.
    IAttributionTracker::Current().TrackEvent(event, AttributionProgress());

    // Each repeated name must be one that CallbackParametersOf adds without a condition. "revenue"
    // and "lifetimeRevenue" can be absent and so do not belong in that list.
    for (const char* name : kRepeatedInAnalytics) {
        parameters.Add(name, callbackParameters.At(name));
    }
    QuilloxSDK::SendAnalyticEvent(std::string(names.StartEvent) + "_IronSource", std::move(parameters),
                                  EventOptions::WithGameProgress());
    if (adInfo.Revenue) {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::InternalAnalytics::ROAS, adInfo);
    }
}

Dictionary<std::string, std::string> AdReporter::CallbackParametersOf(const QuilloxAdInfo& adInfo) const
{
    Dictionary<std::string, std::string> parameters{
        {"med", "ironSrc"},
        {"auctionId", adInfo.AuctionID},
        {"adUnit", adInfo.AdUnit},
        {"country", adInfo.Country},
        {"ab", adInfo.AB},
        {"segmentName", adInfo.SegmentName},
        {"adNetwork", adInfo.AdNetwork},
        {"instanceName", adInfo.InstanceName},
        {"instanceId", adInfo.InstanceId},
        {"precision", adInfo.Precision},
        {"encryptedCPM", adInfo.EncryptedCPM},
        {"impSource", adInfo.ImpressionSource},
        {"is_user_id", _mediationUserId},
        {"adjust_ad_id", _attributionUserId},
    };
    // An unknown amount is left out rather than sent as 0, which would read as an advert that
    // earned nothing.
    if (adInfo.Revenue) {
        parameters.Add("revenue", Dollars(*adInfo.Revenue));
    }
    if (adInfo.LifetimeRevenue) {
        parameters.Add("lifetimeRevenue", Dollars(*adInfo.LifetimeRevenue));
    }
    // This is the stored total. Sums are stored only after the analytics service has applied them,
    // so the revenue of this very start may not be included yet.
    parameters.Add("UserLTV", Dollars(LifetimeValue::Total()));
    return parameters;
}

}  // namespace sdk
