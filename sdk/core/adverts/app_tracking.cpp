/*
 * Connects the hub's events with the attribution tracker, the analytics service and the one shared
 * AdReporter. Init subscribes the handlers, and from then on each runs when its event comes, finds
 * the current tracker if it needs one, and passes the data on. The attribution service may become
 * ready before or after Init, and both orders lead to the same set-up. The revenue relay is a
 * separate path that sends the same earnings again under another token.
 */
#include "sdk/core/adverts/app_tracking.h"

#include "sdk/core/adverts/ad_reporter.h"
#include "sdk/core/adverts/attribution_tracker.h"
#include "sdk/core/adverts/lifetime_value.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace Advertisement = QuilloxEvent::Advertisement;
namespace InternalAnalytics = QuilloxEvent::InternalAnalytics;
namespace InternalAppTracking = QuilloxEvent::InternalAppTracking;
namespace Interstitial = SDKConstants::AdTrackingEvents::Interstitial;

// Handlers that report must run ahead of those that change what is reported. Order 0 puts them
// before listeners added without an order, such as the one that notes the level of an opportunity.
template <class Callback>
void ListenFirst(const char* eventName, Callback callback)
{
    QuilloxSDK::AddListener(eventName, std::move(callback), {.Order = 0});
}

// SKIP lets the sender's own values win: a request that already says LevelIndex 7 keeps 7 even if
// the game is at level 9. The parameters are taken by value, so the request itself stays
// unchanged.
Parameters WithOptions(Parameters parameters, const Parameters& options)
{
    if (EventOptions::AsksForGameProgress(options)) {
        DictionaryUtilities::AddRange(parameters, AttributionProgress(), DictionaryUtilities::ConflictMode::SKIP);
    }
    return parameters;
}

void AdErrorHandler(const AnalyticEvent& error)
{
    QuilloxSDK::SendAnalyticEvent(error.Name, error.Data);
}

// This moment goes to analytics alone; no attribution event is sent for it.
void AdIntGapOppHandler()
{
    QuilloxSDK::SendAnalyticEvent(Interstitial::G_OPP_INT, {}, EventOptions::WithGameProgress());
}

void AdIntMissedOppHandler()
{
    QuilloxSDK::SendAnalyticEvent(Interstitial::M_OPP_INT, {}, EventOptions::WithGameProgress());
}

void OnImpressionDataReady(const QuilloxAdImpressionData& impressionData)
{
    IAttributionTracker::Current().TrackRevenue(impressionData);
}

// The tracker is fetched for each request, so none has to be bound when Init subscribes this
// handler.
void CustomAppTrackingEventHandler(const EventRequest& request)
{
    IAttributionTracker::Current().TrackEvent(request.Name, WithOptions(request.Data, request.Options));
}

void IAPTrackingEventHandler(const PurchaseRequest& purchase)
{
    AppTrackingEvent event(purchase.EventToken);
    event.setRevenue(purchase.Revenue, purchase.Currency);
    event.setTransactionId(purchase.TransactionId);
    IAttributionTracker::Current().TrackEvent(event, WithOptions(purchase.Data, purchase.Options));
}

// Runs either straight from Init or later as a listener, depending on when the tracker became
// ready.
void OnAppTrackerInitialized()
{
    // The answer may come after this function has returned, so the callback captures nothing. It
    // is stored as the number 1 or 0.
    IAttributionTracker::Current().RetrieveIfInformationIsGatherable([](bool isGatherable) {
        QuilloxSDK::UpdateUserProperty(SDKConstants::UserDataKeys::UserProperties::USER_CAN_GATHER_INFORMATION,
                                       isGatherable ? 1 : 0);
    });
    // Opportunity times therefore count from the moment the tracker is ready, not from the launch
    // of the game.
    engine::AppState<AdReporter>().StartStopwatch();
}

void RelayRevenue(const std::string& token, double revenue)
{
    AppTrackingEvent event(token);
    event.setRevenue(revenue, QuilloxAdInfo::CURRENCY_TYPE);
    IAttributionTracker::Current().TrackEvent(event, {});
}

}  // namespace

void QuilloxAppTracking::Init()
{
    // The listeners below keep this pointer, so the reporter has to live as long as they do.
    AdReporter* const reporter = &engine::AppState<AdReporter>();
    QuilloxSDK::AddListener(InternalAnalytics::AD_ERROR, &AdErrorHandler);
    QuilloxSDK::AddListener(InternalAnalytics::AD_INT_G_OPP, &AdIntGapOppHandler);
    QuilloxSDK::AddListener(InternalAnalytics::AD_INT_M_OPP, &AdIntMissedOppHandler);
    // An opportunity is reported before InGameAnalyticsProvider notes its level.
    ListenFirst(InternalAnalytics::AD_INT_OPP, Listener(reporter, &AdReporter::IntOppCallbackHandler));
    ListenFirst(InternalAnalytics::AD_REW_OPP, Listener(reporter, &AdReporter::RewOppCallbackHandler));
    ListenFirst(InternalAnalytics::AD_BANNER_START, DataListener(reporter, &AdReporter::BannerStartCallbackHandler));
    ListenFirst(InternalAnalytics::AD_INT_START, DataListener(reporter, &AdReporter::IntStartCallbackHandler));
    ListenFirst(InternalAnalytics::AD_REW_START, DataListener(reporter, &AdReporter::RewStartCallbackHandler));
    ListenFirst(Advertisement::Banner::ON_AD_REVENUE_PAID_EVENT,
                DataListener(reporter, &AdReporter::BannerRevenueCallbackHandler));
    ListenFirst(Advertisement::ON_IMPRESSION_DATA_READY, &OnImpressionDataReady);
    ListenFirst(InternalAppTracking::APP_TRACKER_CUSTOM_EVENT, &CustomAppTrackingEventHandler);
    ListenFirst(InternalAppTracking::APP_TRACKER_IAP_EVENT, &IAPTrackingEventHandler);
    // Revenue added before this call would stay out of the total until one of the sums changes
    // again, because the total is recalculated only on such a change.
    LifetimeValue::FollowSums();

    // A plain listener would miss an event that has already been emitted, so that case is handled
    // at once.
    if (QuilloxSDK::IsEventEmitted(InternalAppTracking::APP_TRACKER_INITIALIZED)) {
        OnAppTrackerInitialized();
    } else {
        ListenFirst(InternalAppTracking::APP_TRACKER_INITIALIZED, &OnAppTrackerInitialized);
    }
    // The ids are loaded only after the service that each belongs to has started. Reports sent
    // earlier carry "NOT-SET".
    QuilloxSDK::DoIfOrWhenOccured(Advertisement::ON_SDK_INITIALIZED_EVENT,
                                  {reporter, &AdReporter::LoadMediationUserId});
    QuilloxSDK::DoIfOrWhenOccured(InternalAppTracking::APP_TRACKER_INITIALIZED,
                                  {reporter, &AdReporter::LoadAttributionUserId});
}

void QuilloxAppTracking::InitImpressionRevenueRelay()
{
    const auto token = SDKConfig::GetConfigSafe<std::string>(SDKConfig::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, {});
    // Without a token nothing is subscribed, so the relay costs nothing when it is not configured.
    if (token.empty()) {
        return;
    }
    // The token is captured by value because the local variable is gone when adverts start. One
    // listener serves both events, and a record without revenue sends nothing.
    const DataListener relay(AppOwner(), [token](const QuilloxAdInfo& adInfo) {
        if (adInfo.Revenue) {
            RelayRevenue(token, *adInfo.Revenue);
        }
    });
    QuilloxSDK::AddListener(InternalAnalytics::AD_INT_START, relay);
    QuilloxSDK::AddListener(Advertisement::Banner::ON_AD_REVENUE_PAID_EVENT, relay);
}

}  // namespace sdk
