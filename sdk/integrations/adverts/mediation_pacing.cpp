/*
 * Decides when an advert may be shown and when the next one is requested. A request records its
 * purpose and evaluates a pipeline, whose conditions are readiness and, depending on the kind, the
 * gap timer or a short guard; success leads to StartInterstitial or StartRewarded, which announce
 * the advert and call the service. When an advert is hidden, listeners restart the gap. The
 * Start...Pacing methods must run before the first request, as they give the pipelines their
 * conditions.
 */
#include <algorithm>

#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/integrations/adverts/advert_switches.h"
#include "sdk/integrations/adverts/mediation_adapter.h"
#include "sdk/integrations/adverts/mediation_wrapper.h"
#include "sdk/integrations/remote_config/remote_keys.h"
#include "services/ad_mediation.h"

namespace sdk {
namespace {

namespace Hub = QuilloxEvent::Advertisement;
namespace Analytics = QuilloxEvent::InternalAnalytics;
using Adapter = QuilloxIronSourceAdapter;
using QuilloxSDK::SendSDKEvent;
using services::AdKind;
using services::AdMediation;

constexpr float kRewardedGuardSeconds = 1;
/// For a configuration whose list of waits is empty.
constexpr int kFallbackRetrySeconds = 64;

}  // namespace

void QuilloxIronSource::StartInterstitialPacing()
{
    // The first gap runs from here, so an interstitial that respects the gap cannot be shown
    // straight after initialisation.
    _interstitialShowGapTimer.SetDuration(_intShowGap)
        .SetOnComplete([] { SendSDKEvent(Analytics::AD_INT_M_OPP); })
        .Start();

    // Only the ordinary pipeline waits for the gap; the other one gets just the shared conditions
    // below.
    _interstitialPipeline.AddSuccessCondition([this] { return _interstitialShowGapTimer.IsDone(); });
    for (QuilloxSDK::Pipeline* pipeline : {&_interstitialPipeline, &_noTouchInterstitialPipeline}) {
        pipeline->AddSuccessCondition(IsInterstitialReady).SetRunRepeatedly();
        pipeline->AddSuccessCallback([this] { StartInterstitial(); });
        pipeline->AddFailCallback([] {
            // If an advert was ready and the ordinary pipeline still failed, the gap was what held
            // it back.
            if (IsInterstitialReady()) {
                SendSDKEvent(Analytics::AD_INT_G_OPP);
            }
        });
    }

    QuilloxSDK::AddListener(Hub::Interstitial::ON_AD_HIDDEN_EVENT,
                            {this, [this](const Value&) { RestartGap(_intShowGap); }});
    // With this setting off, a rewarded advert leaves the running gap as it is.
    if (SDKConfig::GetConfigSafe(SDKConfig::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
        QuilloxSDK::AddListener(Hub::Rewarded::ON_AD_HIDDEN_EVENT,
                                {this, [this](const Value&) { RestartGap(_intShowGapAfterRewarded); }});
    }
}

void QuilloxIronSource::StartRewardedPacing()
{
    // Started here as well, so rewarded adverts count as not ready for the first second.
    _rewardedSpamPreventTimer.SetDuration(kRewardedGuardSeconds).Start();
    _rewardedPipeline.AddSuccessCondition([this] { return IsRewardedReady(); }).SetRunRepeatedly();
    _rewardedPipeline.AddSuccessCallback([this] { StartRewarded(); });
}

void QuilloxIronSource::RequestInterstitial(const std::string& impressionSource, QuilloxSDK::Pipeline& pipeline)
{
    // Must be set before Evaluate, because StartInterstitial reads it from the member.
    _interstitialImpressionSource = impressionSource;
    if (AdvertSwitches::Current().IsInterstitialEnabled()) {
        SendSDKEvent(Analytics::AD_INT_OPP);
        pipeline.Evaluate();
    }
}

void QuilloxIronSource::StartInterstitial()
{
    // Without a stored description an empty one is used, which copies nothing, and the record
    // holds its type and source alone.
    QuilloxAdInfo record =
        Adapter::RecordOf(QuilloxAdType::INTERSTITIAL, _lastLoadedIntAdInfo.value_or(services::AdInfo()));
    record.ImpressionSource = _interstitialImpressionSource;
    SendSDKEvent(Analytics::AD_INT_START, record);
    // Sent before Show, so that listeners can act while the game is still in front.
    SendSDKEvent(Hub::Interstitial::ON_JUST_BEFORE_AD_START);
    AdMediation::Current().Show(AdKind::Interstitial, _interstitialImpressionSource);
}

void QuilloxIronSource::ShowRewarded(const std::string& watchingFor)
{
    // Kept apart from _rewardedImpressionSource, so that a refused request cannot change the
    // purpose of the advert that is on screen.
    _requestedPurpose = watchingFor;
    SendSDKEvent(Analytics::AD_REW_OPP);
    _rewardedPipeline.Evaluate();
}

void QuilloxIronSource::StartRewarded()
{
    _rewardedImpressionSource = _requestedPurpose;
    // Cleared before Show, or the reward of the previous advert would count for this one.
    _rewardedResult = false;

    const services::AdInfo unknown{.Country = QuilloxSDK::GetCountry(), .AdNetwork = "NullAdInfo", .Revenue = 0.0};
    QuilloxAdInfo record = Adapter::RecordOf(QuilloxAdType::REWARDED, _lastLoadedRewAdInfo.value_or(unknown));
    record.ImpressionSource = _rewardedImpressionSource;
    SendSDKEvent(Analytics::AD_REW_START, record);
    SendSDKEvent(Hub::Rewarded::ON_JUST_BEFORE_AD_START);
    AdMediation::Current().Show(AdKind::Rewarded, _rewardedImpressionSource);
    // A second request 0.4 seconds later finds the guard still running and is refused.
    _rewardedSpamPreventTimer.Restart();
}

bool QuilloxIronSource::IsInterstitialReady()
{
    return AdMediation::Current().IsReady(AdKind::Interstitial);
}

bool QuilloxIronSource::IsRewardedReady() const
{
    // A refused request is never answered, so the game must not be told "ready" while the guard would refuse it.
    return _rewardedSpamPreventTimer.IsDone() && AdMediation::Current().IsReady(AdKind::Rewarded);
}

void QuilloxIronSource::RestartGap(int seconds)
{
    _interstitialShowGapTimer.SetDuration(seconds).Restart();
}

void QuilloxIronSource::SetInterstitialGapDuration(int seconds)
{
    _intShowGap = seconds;
    // The new length is stored in any case, but a gap that runs after a rewarded advert keeps its
    // own.
    if (!_isLastAdRewarded) {
        _interstitialShowGapTimer.AlterDuration(seconds);
    }
}

void QuilloxIronSource::SetInterstitialGapDurationAfterRewarded(int seconds)
{
    _intShowGapAfterRewarded = seconds;
    if (_isLastAdRewarded) {
        _interstitialShowGapTimer.AlterDuration(seconds);
    }
}

void QuilloxIronSource::OnRCFetchCompleted()
{
    _intShowGap = QuilloxSDK::RC_GetInt(RemoteKeys::kInterstitialGap,
                                        SDKConfig::GetConfig<int>(SDKConfig::INT_INTERSTITIAL_SHOW_GAP));
    // Falls back to the interstitial gap just read above: with a remote 40 there, and no value for
    // this one in either place, both are 40.
    _intShowGapAfterRewarded = QuilloxSDK::RC_GetInt(
        RemoteKeys::kInterstitialGapAfterRewarded,
        SDKConfig::GetConfigSafe(SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, _intShowGap));
    // A running gap keeps its start and only takes the new length.
    _interstitialShowGapTimer.SetDuration(_intShowGap);
    // A timer that is done by now begins a whole new gap, so interstitials have to wait again.
    if (_interstitialShowGapTimer.IsDone()) {
        _interstitialShowGapTimer.Restart();
    }
}

void QuilloxIronSource::BackOff(Retry& retry)
{
    // The last entry repeats once the list is used up: with gaps of 2, 4 and 8 seconds, the
    // failures wait 2, 4, 8, 8 and so on until a reset of the index.
    const int seconds =
        _requestGaps.empty() ? kFallbackRetrySeconds : _requestGaps[std::min(retry.Index, _requestGaps.size() - 1)];
    retry.RequestTimer.SetDuration(seconds).Restart();
    ++retry.Index;
}

}  // namespace sdk
