#pragma once

namespace sdk {

/// Which adverts are switched on, and the requests that load them. All of it works before mediation has started.
class AdvertSwitches {
public:
    static AdvertSwitches& Current();

    void EnableInterstitial();
    /// An interstitial that is loaded stays so, but requests for it are ignored.
    void DisableInterstitial() { _isInterstitialEnabled = false; }
    void EnableBanner();
    void DisableBanner();
    void ShowBanner();
    void HideBanner();

    bool IsInterstitialEnabled() const { return _isInterstitialEnabled; }
    bool IsBannerEnabled() const { return _isBannerEnabled; }
    /// Shown through ShowBanner and not hidden since.
    bool IsBannerShown() const { return _bannerShown; }
    static bool ShowsBannerAutomatically();

    /// A kind that is switched off is not loaded.
    void LoadInterstitial() const;
    void LoadBanner() const;
    void LoadRewarded() const;

private:
    bool _isInterstitialEnabled = true;
    bool _isBannerEnabled = true;
    bool _bannerShown = false;
};

}  // namespace sdk
