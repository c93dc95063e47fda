#pragma once

#include <optional>
#include <string>

#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/adverts/app_tracking.h"
#include "sdk/core/runtime/timer.h"

namespace sdk {

/// The four parameters of the game's progress that attribution events carry.
Parameters AttributionProgress();

/// Reports that an advert was asked for, and that one started. A failure is logged and ends that report.
class AdReporter final : public engine::Object {
public:
    using AdType = QuilloxAppTracking::AdType;

    void IntOppCallbackHandler() { HandleAdOppTracking(AdType::Interstitial); }
    void RewOppCallbackHandler() { HandleAdOppTracking(AdType::Rewarded); }
    void IntStartCallbackHandler(const QuilloxAdInfo& adInfo) { HandleAdStartTracking(adInfo, AdType::Interstitial); }
    void RewStartCallbackHandler(const QuilloxAdInfo& adInfo) { HandleAdStartTracking(adInfo, AdType::Rewarded); }
    /// A banner's start is reported only with its revenue.
    void BannerStartCallbackHandler(const QuilloxAdInfo& adInfo) { _lastBannerData = adInfo; }
    void BannerRevenueCallbackHandler(const QuilloxAdInfo& adInfo);

    /// Opportunities are timed from this moment.
    void StartStopwatch();
    void LoadMediationUserId();
    void LoadAttributionUserId();

private:
    void HandleAdOppTracking(AdType type) const;
    void HandleAdStartTracking(const std::optional<QuilloxAdInfo>& adInfo, AdType type) const;
    void ReportStart(const QuilloxAdInfo& adInfo, AdType type) const;
    Dictionary<std::string, std::string> CallbackParametersOf(const QuilloxAdInfo& adInfo) const;

    std::optional<QuilloxAdInfo> _lastBannerData;
    std::string _mediationUserId = "NOT-SET";
    std::string _attributionUserId = "NOT-SET";
    Timer _timer;
};

}  // namespace sdk
