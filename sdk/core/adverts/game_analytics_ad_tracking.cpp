/*
 * Translates the hub's advert events into the records of the game-analytics service. Start-up
 * subscribes one listener per moment to the events of the formats concerned. When an event comes,
 * that listener describes its record, mapping the SDK's enumerations to the service's own, and
 * sends the result. No state is kept between events.
 */
#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/adverts/app_tracking.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/quillox_event.h"
#include "services/game_analytics.h"

namespace sdk {
namespace {

namespace Banner = QuilloxEvent::Advertisement::Banner;
namespace Interstitial = QuilloxEvent::Advertisement::Interstitial;
namespace Rewarded = QuilloxEvent::Advertisement::Rewarded;
using services::AdEvent;
using Moment = AdEvent::Moment;

// The switch has no default, so a compiler can warn when a new advert type is not mapped. A value
// outside the enumeration falls through to Undefined.
AdEvent::Format FormatOf(QuilloxAdType type)
{
    switch (type) {
        case QuilloxAdType::BANNER: return AdEvent::Format::Banner;
        case QuilloxAdType::REWARDED: return AdEvent::Format::RewardedVideo;
        case QuilloxAdType::INTERSTITIAL: return AdEvent::Format::Interstitial;
    }
    return AdEvent::Format::Undefined;
}

// Custom errors become Unknown, a known kind of failure without details, while Undefined is left
// for values outside the enumeration.
AdEvent::Failure FailureOf(QuilloxAdErrorType type)
{
    switch (type) {
        case QuilloxAdErrorType::Custom: return AdEvent::Failure::Unknown;
        case QuilloxAdErrorType::NoConnection: return AdEvent::Failure::Offline;
        case QuilloxAdErrorType::NoFill: return AdEvent::Failure::NoFill;
    }
    return AdEvent::Failure::Undefined;
}

AdEvent Describe(Moment moment, const QuilloxAdInfo& adInfo)
{
    // A reward can come only from a rewarded advert, so the format is set by the moment and the
    // type in the record is ignored.
    const QuilloxAdType type = moment == Moment::RewardReceived ? QuilloxAdType::REWARDED : adInfo.AdType;
    return {.Action = moment, .AdType = FormatOf(type), .Network = adInfo.AdNetwork, .Placement = adInfo.AdPlacement};
}

// Starts from the description of the advert inside the error, then adds the reason for the
// failure.
AdEvent Describe(Moment moment, const QuilloxAdError& error)
{
    AdEvent event = Describe(moment, error.AdInfo);
    event.Error = FailureOf(error.AdErrorType);
    return event;
}

// Record chooses which Describe is called and must be the type that the listed hub events carry:
// QuilloxAdError for failures, QuilloxAdInfo for the rest.
template <class Record>
void ReportAs(Moment moment, std::initializer_list<const char*> hubEvents)
{
    // The moment is captured by value because the listener outlives this call. The service is
    // looked up at each event, not at start-up.
    const DataListener report(AppOwner(), [moment](const Record& record) {
        services::GameAnalytics::Current().SendAdEvent(Describe(moment, record));
    });
    for (const char* hubEvent : hubEvents) {
        QuilloxSDK::AddListener(hubEvent, report);
    }
}

}  // namespace

void QuilloxAppTracking::InitGameAnalyticsAdTracking()
{
    ReportAs<QuilloxAdInfo>(Moment::Request, {Banner::ON_AD_LOAD_REQUESTED, Rewarded::ON_AD_LOAD_REQUESTED,
                                              Interstitial::ON_AD_LOAD_REQUESTED});
    ReportAs<QuilloxAdInfo>(
        Moment::Loaded, {Banner::ON_AD_LOADED_EVENT, Rewarded::ON_AD_LOADED_EVENT, Interstitial::ON_AD_LOADED_EVENT});
    // The failed loads are sent with an undefined moment, so it is the Error field that tells them
    // apart.
    ReportAs<QuilloxAdError>(Moment::Undefined, {Banner::ON_AD_LOAD_FAILED_EVENT, Rewarded::ON_AD_LOAD_FAILED_EVENT,
                                                 Interstitial::ON_AD_LOAD_FAILED_EVENT});
    // Banners are absent here and among the failed shows; they are followed through their
    // requests, loads and clicks.
    ReportAs<QuilloxAdInfo>(Moment::Show, {Rewarded::ON_AD_DISPLAYED_EVENT, Interstitial::ON_AD_DISPLAYED_EVENT});
    ReportAs<QuilloxAdError>(Moment::FailedShow,
                             {Rewarded::ON_AD_DISPLAY_FAILED_EVENT, Interstitial::ON_AD_DISPLAY_FAILED_EVENT});
    ReportAs<QuilloxAdInfo>(Moment::Clicked, {Banner::ON_AD_CLICKED_EVENT, Rewarded::ON_AD_CLICKED_EVENT,
                                              Interstitial::ON_AD_CLICKED_EVENT});
    ReportAs<QuilloxAdInfo>(Moment::RewardReceived, {Rewarded::ON_AD_RECEIVED_REWARD_EVENT});
}

}  // namespace sdk
