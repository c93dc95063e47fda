#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/kernel/pipeline.h"
#include "sdk/core/runtime/timer.h"
#include "services/ad_records.h"

namespace sdk {

/// The SDK's link to ad mediation: it starts the service, paces the adverts, retries failed loads, and turns the
/// service's callbacks into hub and analytics events. The game reaches it through the facade's advert keys.
class QuilloxIronSource : public engine::Component {
public:
    /// Start-up hook: binds the switches, and placeholders for what needs the service.
    static void EarlyBinder();
    /// Start-up hook: has the component made once tracking is known to be allowed or not.
    static void Init();

    static QuilloxAdErrorType GetQuilloxAdErrorType(const services::AdError& error);

protected:
    void OnCreate() override;

private:
    /// Where one kind of advert stands in the list of waits between failed loads.
    struct Retry {
        Timer RequestTimer;
        std::size_t Index = 0;
    };

    // Start-up, in mediation_wrapper.cpp.
    void StartClient();
    void OnSdkInitialized();
    void RequestFirstAdverts();
    void BindKeys();

    // Pacing, in mediation_pacing.cpp.
    void StartInterstitialPacing();
    void StartRewardedPacing();
    void RequestInterstitial(const std::string& impressionSource, QuilloxSDK::Pipeline& pipeline);
    void StartInterstitial();
    void ShowRewarded(const std::string& watchingFor);
    void StartRewarded();
    static bool IsInterstitialReady();
    bool IsRewardedReady() const;
    void RestartGap(int seconds);
    void SetInterstitialGapDuration(int seconds);
    void SetInterstitialGapDurationAfterRewarded(int seconds);
    void OnRCFetchCompleted();
    void BackOff(Retry& retry);

    // The service's callbacks, in mediation_events.cpp.
    void RestoreLastRewarded();
    void SubscribeToRewarded();
    void SubscribeToInterstitial();
    void SubscribeToBanner();
    void OnRewardedLoaded(const services::AdInfo& info);
    void OnRewardedClosed(const services::AdInfo& info);

    std::optional<services::AdInfo> _lastLoadedIntAdInfo;
    std::optional<services::AdInfo> _lastLoadedRewAdInfo;

    Timer _interstitialShowGapTimer;
    Timer _rewardedSpamPreventTimer;
    Retry _interstitialRetry;
    Retry _rewardedRetry;
    Retry _bannerRetry;
    std::vector<int> _requestGaps;
    int _intShowGap = 0;
    int _intShowGapAfterRewarded = 0;
    bool _isLastAdRewarded = false;

    std::string _interstitialImpressionSource;
    /// The purpose of the latest request, which becomes that of the advert only if the request is granted.
    std::string _requestedPurpose;
    std::string _rewardedImpressionSource;
    bool _rewardedResult = false;

    QuilloxSDK::Pipeline _noTouchInterstitialPipeline;
    QuilloxSDK::Pipeline _interstitialPipeline;
    QuilloxSDK::Pipeline _rewardedPipeline;
};

}  // namespace sdk
