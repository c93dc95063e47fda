/*
 * Turns the mediation service's callbacks into hub events and analytics, and keeps adverts coming.
 * A load that fails goes through BackOff and is retried after a wait, while a closed advert or a
 * failed show asks for the next one at once. The handlers share state with the pacing code: the
 * last loaded descriptions, the retry indexes, the rewarded result and the flag that tells which
 * kind of advert closed last. The three Subscribe methods attach everything to this component, and
 * RestoreLastRewarded fills in the rewarded description from an earlier run.
 */
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/adverts/advert_switches.h"
#include "sdk/integrations/adverts/mediation_adapter.h"
#include "sdk/integrations/adverts/mediation_wrapper.h"
#include "services/ad_mediation.h"

namespace sdk {
namespace {

using enum QuilloxAdType;
using Adapter = QuilloxIronSourceAdapter;
using QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED;
using QuilloxSDK::SendAnalyticEvent;
using QuilloxSDK::SendSDKEvent;
using services::AdError;
using services::AdInfo;
using services::AdMediation;
using services::AdPlacement;

/// The service can report an advert as available without describing it, so the last description is kept across runs.
constexpr const char* kLastRewardedKey = "IronSrcWorkAround_LastLoadedAdInfo";

/// A callback that does nothing but pass its records on to the hub, and its name to analytics.
auto Announcer(QuilloxAdType type, const char* hubEvent, const char* analyticEvent)
{
    // Captures pointers, not text, so both event names must live as long as the subscription. The
    // sources are whatever the service's event passes; with none, the record holds just its type.
    return [=](const auto&... sources) {
        SendSDKEvent(hubEvent, Adapter::RecordOf(type, sources...));
        SendAnalyticEvent(analyticEvent);
    };
}

// A failed load has no advert to describe, so info may be left out; the default one then copies
// nothing into the record.
QuilloxAdError ErrorRecord(QuilloxAdType type, const AdError& error, const AdInfo& info = {})
{
    QuilloxAdError record(type, QuilloxIronSource::GetQuilloxAdErrorType(error));
    Adapter::Set(record, error);
    Adapter::Set(record.AdInfo, info);
    return record;
}

void SendErrorEvent(const char* eventName, const AdError& error, const Parameters& additional = {})
{
    Parameters parameters{{"code", error.Code}, {"description", error.Description}, {"error_code", error.Code}};
    // On a key that both have, the value in additional wins over the basic one.
    DictionaryUtilities::AddRange(parameters, additional, DictionaryUtilities::ConflictMode::OVERWRITE);
    SendSDKEvent(QuilloxEvent::InternalAnalytics::AD_ERROR, AnalyticEvent{eventName, parameters});
}

void SendIfNoFill(const char* analyticEvent, const AdError& error)
{
    if (QuilloxIronSource::GetQuilloxAdErrorType(error) == QuilloxAdErrorType::NoFill) {
        SendAnalyticEvent(analyticEvent);
    }
}

}  // namespace

QuilloxAdErrorType QuilloxIronSource::GetQuilloxAdErrorType(const AdError& error)
{
    // Two different codes count as no fill, so a load that ran out of time reaches SendIfNoFill in
    // the same way as one that was refused.
    switch (error.Code) {
        case AdError::kNoFill:
        case AdError::kNoFillInTime: return QuilloxAdErrorType::NoFill;
        case AdError::kNoConnection: return QuilloxAdErrorType::NoConnection;
        default: return QuilloxAdErrorType::Custom;
    }
}

void QuilloxIronSource::RestoreLastRewarded()
{
    // With nothing stored the description stays unset, and StartRewarded then falls back to its
    // own "NullAdInfo" record.
    if (const auto json = UserData::LoadOrDefault<std::string>(kLastRewardedKey, ""); !json.empty()) {
        _lastLoadedRewAdInfo = AdInfo::FromJson(json);
    }
}

void QuilloxIronSource::SubscribeToRewarded()
{
    using namespace QuilloxEvent::Advertisement::Rewarded;
    using namespace SDKConstants::AdTrackingEvents::Rewarded;
    services::RewardedEvents& events = AdMediation::Current().Rewarded;

    events.Opened.Add(this, Announcer(REWARDED, ON_AD_DISPLAYED_EVENT, AD_REW_DISPLAYED));
    events.Clicked.Add(this, Announcer(REWARDED, ON_AD_CLICKED_EVENT, AD_REW_CLICKED));
    events.Closed.Add(this, &QuilloxIronSource::OnRewardedClosed);
    events.Rewarded.Add(this, [this](const AdPlacement& placement, const AdInfo& info) {
        // The revenue event depends on the description carrying a revenue; the reward event below
        // is sent either way.
        if (info.Revenue) {
            Announcer(REWARDED, ON_AD_REVENUE_PAID_EVENT, AD_REW_REVENUE_PAID)(info, placement);
        }
        // OnRewardedClosed passes this flag on to the game, and StartRewarded clears it before the
        // next show.
        _rewardedResult = true;
        SendSDKEvent(ON_AD_RECEIVED_REWARD_EVENT, Adapter::RecordOf(REWARDED, info, placement));
    });
    events.LoadFailed.Add(this, [this](const AdError& error) {
        // Only starts the wait. The request itself is made when the retry timer completes, by the
        // callback set in RequestFirstAdverts.
        BackOff(_rewardedRetry);
        SendSDKEvent(ON_AD_LOAD_FAILED_EVENT, ErrorRecord(REWARDED, error));
        SendErrorEvent("AD_REW_REQ_ERROR", error);
        SendIfNoFill(AD_REW_NO_FILL, error);
    });
    // Ready and Available share one handler, so either of them stores the description and ends the
    // back-off.
    events.Ready.Add(this, &QuilloxIronSource::OnRewardedLoaded);
    events.Available.Add(this, &QuilloxIronSource::OnRewardedLoaded);
    events.ShowFailed.Add(this, [this](const AdError& error, const AdInfo& info) {
        // Requested at once instead of through BackOff, because it was the show that failed and
        // not a load.
        AdvertSwitches::Current().LoadRewarded();
        SendSDKEvent(ON_AD_DISPLAY_FAILED_EVENT, ErrorRecord(REWARDED, error, info));
        // The game waits for a result after each show that was started, so a failed one is
        // answered too, with the purpose it was started for.
        SendSDKEvent(ON_REWARDED_RESULTED, RewardedResult{_rewardedImpressionSource, _rewardedResult});
        SendErrorEvent("AD_REW_SHOW_ERROR", error, {{"adNetwork", info.AdNetwork}});
    });
    // Nothing is announced here; losing the advert merely schedules another request.
    events.Unavailable.Add(this, [this] { BackOff(_rewardedRetry); });
}

void QuilloxIronSource::OnRewardedLoaded(const AdInfo& info)
{
    _lastLoadedRewAdInfo = info;
    // The next failure starts again from the shortest step in the list's order: after waits of
    // entries 0, 1 and 2, a success makes the following wait entry 0.
    _rewardedRetry.Index = 0;
    // Stored as JSON, the form that RestoreLastRewarded reads in the next run.
    UserData::Save(kLastRewardedKey, info.ToJson());
    SendSDKEvent(QuilloxEvent::Advertisement::Rewarded::ON_AD_LOADED_EVENT, Adapter::RecordOf(REWARDED, info));
    SendAnalyticEvent(SDKConstants::AdTrackingEvents::Rewarded::AD_REW_LOADED);
}

void QuilloxIronSource::OnRewardedClosed(const AdInfo& info)
{
    // Rewarded adverts are set to manual loading in GiveConsent, so the next one has to be asked
    // for here.
    AdvertSwitches::Current().LoadRewarded();
    // Takes the purpose and leaves it empty in one step, so that the result keeps it while the
    // member is free for the next show.
    const RewardedResult result{std::exchange(_rewardedImpressionSource, {}), _rewardedResult};
    QuilloxAdInfo record = Adapter::RecordOf(REWARDED, info);
    // The service's description does not carry the purpose, so it is added before listeners see
    // the record.
    record.ImpressionSource = result.Placement;
    SendSDKEvent(QuilloxEvent::Advertisement::Rewarded::ON_AD_HIDDEN_EVENT, record);
    SendSDKEvent(ON_REWARDED_RESULTED, result);
    SendAnalyticEvent(SDKConstants::AdTrackingEvents::Rewarded::AD_REW_HIDDEN);
    // Decides which of the two gap setters may alter the running timer: from here on it is the one
    // for the gap after a rewarded advert.
    _isLastAdRewarded = true;
}

void QuilloxIronSource::SubscribeToInterstitial()
{
    using namespace QuilloxEvent::Advertisement::Interstitial;
    using namespace SDKConstants::AdTrackingEvents::Interstitial;
    services::InterstitialEvents& events = AdMediation::Current().Interstitial;

    events.Opened.Add(this, Announcer(INTERSTITIAL, ON_AD_DISPLAYED_EVENT, AD_INT_DISPLAYED));
    events.Clicked.Add(this, Announcer(INTERSTITIAL, ON_AD_CLICKED_EVENT, AD_INT_CLICKED));
    events.Closed.Add(this, [this](const AdInfo& info) {
        AdvertSwitches::Current().LoadInterstitial();
        Announcer(INTERSTITIAL, ON_AD_HIDDEN_EVENT, AD_INT_HIDDEN)(info);
        // Hands the running timer back to SetInterstitialGapDuration.
        _isLastAdRewarded = false;
    });
    // Interstitial revenue is reported once the show has succeeded, and skipped if the description
    // has none.
    events.ShowSucceeded.Add(this, [](const AdInfo& info) {
        if (info.Revenue) {
            Announcer(INTERSTITIAL, ON_AD_REVENUE_PAID_EVENT, AD_INT_REVENUE_PAID)(info);
        }
    });
    events.LoadFailed.Add(this, [this](const AdError& error) {
        BackOff(_interstitialRetry);
        SendSDKEvent(ON_AD_LOAD_FAILED_EVENT, ErrorRecord(INTERSTITIAL, error));
        SendErrorEvent("AD_INT_REQ_ERROR", error);
        SendIfNoFill(AD_INT_NO_FILL, error);
    });
    events.Ready.Add(this, [this](const AdInfo& info) {
        _lastLoadedIntAdInfo = info;
        _interstitialRetry.Index = 0;
        Announcer(INTERSTITIAL, ON_AD_LOADED_EVENT, AD_INT_LOADED)(info);
    });
    events.ShowFailed.Add(this, [](const AdError& error, const AdInfo& info) {
        AdvertSwitches::Current().LoadInterstitial();
        SendSDKEvent(ON_AD_DISPLAY_FAILED_EVENT, ErrorRecord(INTERSTITIAL, error, info));
        SendErrorEvent("AD_INT_SHOW_ERROR", error, {{"adNetwork", info.AdNetwork}});
        // A show can fail for lack of fill as well, and is then counted under the same name as a
        // failed load.
        SendIfNoFill(AD_INT_NO_FILL, error);
    });
}

void QuilloxIronSource::SubscribeToBanner()
{
    using namespace QuilloxEvent::Advertisement::Banner;
    using namespace SDKConstants::AdTrackingEvents::Banner;
    services::BannerEvents& events = AdMediation::Current().Banner;

    events.Clicked.Add(this, Announcer(BANNER, ON_AD_CLICKED_EVENT, AD_BANNER_CLICKED));
    events.Loaded.Add(this, [](const AdInfo& info) {
        // Banner revenue is reported at loading, since there is no separate event for a shown
        // banner here. Without a revenue only the loaded event below goes out.
        if (info.Revenue) {
            SendSDKEvent(QuilloxEvent::InternalAnalytics::AD_BANNER_START, Adapter::RecordOf(BANNER, info));
            Announcer(BANNER, ON_AD_REVENUE_PAID_EVENT, AD_BANNER_REVENUE_PAID_EVENT)(info);
        }
        Announcer(BANNER, ON_AD_LOADED_EVENT, AD_BANNER_LOADED)(info);
    });
    events.LoadFailed.Add(this, [this](const AdError& error) {
        BackOff(_bannerRetry);
        SendSDKEvent(ON_AD_LOAD_FAILED_EVENT, ErrorRecord(BANNER, error));
        SendSDKEvent(ON_AD_LOAD_FAILED_EVENT);
        SendErrorEvent("AD_BANNER_REQ_ERROR", error);
    });
}

}  // namespace sdk
