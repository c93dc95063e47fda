#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/ad_records.h"
#include "services/fields.h"
#include "services/service.h"

namespace services {

/// What happens to either kind of full-screen advert.
struct FullScreenAdEvents {
    engine::Event<const AdInfo&> Ready;
    engine::Event<const AdError&> LoadFailed;
    engine::Event<const AdInfo&> Opened;
    engine::Event<const AdError&, const AdInfo&> ShowFailed;
    engine::Event<const AdInfo&> Closed;
};

/// An interstitial is Opened, then ShowSucceeded, and at last Closed.
struct InterstitialEvents : FullScreenAdEvents {
    engine::Event<const AdInfo&> ShowSucceeded;
    /// The player followed the advert. The local house adverts lead nowhere, so they never raise it.
    engine::Event<const AdInfo&> Clicked;
};

/// A rewarded advert is Opened, then Rewarded if it was watched to the end, and at last Closed.
struct RewardedEvents : FullScreenAdEvents {
    /// These two take the place of Ready and LoadFailed until loading is switched to manual.
    engine::Event<const AdInfo&> Available;
    engine::Event<> Unavailable;
    engine::Event<const AdPlacement&, const AdInfo&> Rewarded;
    /// As the interstitial's.
    engine::Event<const AdPlacement&, const AdInfo&> Clicked;
};

/// What happens to the banner.
struct BannerEvents {
    engine::Event<const AdInfo&> Loaded;
    engine::Event<const AdError&> LoadFailed;
    engine::Event<const AdInfo&> Clicked;
};

/// The ad-mediation service with its ad-quality module. Events are raised on the main thread, never inside a call.
class AdMediation : public Service<AdMediation> {
public:
    /// The banner stays within this part of the screen's height, at the bottom.
    static constexpr float kBannerShare = 0.06f;
    static constexpr int kBannerOrder = 20'000;

    /// Shows house adverts for the game itself.
    static AdMediation& Local();

    virtual std::string Version() const = 0;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetPausesGame(bool pauses) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetManualRewardedLoading(bool manual) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void Initialize(const std::string& appKey, const std::vector<AdKind>& kinds) = 0;

    virtual void InitializeAdQuality(const std::string& appKey, const std::string& userId, LogLevel level) = 0;
    virtual void SetAdQualityConsent(bool consent) = 0;

    /// A banner is of the standard size, adapted to the screen's width, at its bottom.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    /// For the two full-screen kinds.
    virtual void Show(AdKind kind, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// Logs what is and is not set up.
    virtual void ValidateIntegration() = 0;
    /// Opens a screen for trying each kind of advert. It needs the metadata "is_test_suite" set to "enable".
    virtual void LaunchTestSuite() = 0;

    engine::Event<> Initialized;
    engine::Event<const AdImpression&> ImpressionReady;
    RewardedEvents Rewarded;
    InterstitialEvents Interstitial;
    BannerEvents Banner;
};

}  // namespace services
