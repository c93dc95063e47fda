#pragma once

namespace sdk {

/// Turns the moments of adverts, and the game's attribution requests, into attribution and analytics events.
class QuilloxAppTracking {
public:
    /// The advert types as this tracker tells them apart; not the order of QuilloxAdType.
    enum class AdType { Banner, Interstitial, Rewarded };

    /// Start-up hook.
    static void Init();
    /// Start-up hook: reports each moment of an advert to the game-analytics service.
    static void InitGameAnalyticsAdTracking();
    /// Start-up hook: if a token is configured for it, repeats interstitial and banner revenue under that token.
    static void InitImpressionRevenueRelay();
};

}  // namespace sdk
