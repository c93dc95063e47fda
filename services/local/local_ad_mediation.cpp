/*
 * Plays the part of an ad mediation service with house adverts, so that the game's advert flow
 * runs on this machine. Load fills one slot per kind after a short delay, Show empties it and
 * presents the advert, and load results and refused shows come back as events from callbacks
 * posted to one queue. Full-screen adverts share one flag for the screen, taken in Show and given
 * back when the advert closes. Initialize has to name a kind before a load of it can succeed.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "services/ad_mediation.h"
#include "services/house_adverts/banner_advert.h"
#include "services/house_adverts/full_screen_advert.h"
#include "services/house_adverts/test_suite_screen.h"
#include "services/local/callback_queue.h"

namespace services {
namespace {

using engine::AdvertMode;

constexpr double kLoadSeconds = 0.1;
constexpr int kNotInitialized = 1;
constexpr int kNotReady = 2;
constexpr int kRefusedToShow = 3;

/// The name and the made-up price, in dollars, of each kind of advert.
struct Offer {
    const char* Unit;
    double Revenue;
};
// Indexed by the number of an AdKind, so the rows must stay in the order of its enumerators; at()
// throws std::out_of_range for a kind without a row.
constexpr std::array<Offer, 3> kOffers = {{{"rewarded_video", 0.02}, {"interstitial", 0.01}, {"banner", 0.0005}}};

class LocalAdMediation final : public AdMediation {
public:
    std::string Version() const override { return "local-1.0"; }

    void SetMetaData(const std::string& key, const std::string& value) override { _metaData[key] = value; }
    void SetPausesGame(bool pauses) override { _pausesGame = pauses; }
    void SetUserId(const std::string& userId) override { _hasUserId = !userId.empty(); }
    void SetConsent(bool consent) override { _hasConsent = consent; }
    void SetManualRewardedLoading(bool manual) override { _loadsRewardedManually = manual; }
    void SetApplicationPaused(bool paused) override { _isApplicationPaused = paused; }
    void SetAdQualityConsent(bool consent) override { _adQualityHasConsent = consent; }

    void InitializeAdQuality(const std::string& appKey, const std::string& userId, LogLevel level) override
    {
        _isAdQualityRunning = !appKey.empty() && !userId.empty();
        _adQualityLogLevel = level;
    }

    void Initialize(const std::string& appKey, const std::vector<AdKind>& kinds) override
    {
        _hasAppKey = !appKey.empty();
        // The kinds count only once this callback runs, just before listeners hear Initialized. A
        // Load made straight after Initialize still succeeds, because it finishes kLoadSeconds
        // later.
        _callbacks.Post([this, kinds] {
            _kinds = kinds;
            Initialized.Raise();
        });
    }

    void Load(AdKind kind) override
    {
        // The exchange answers the old flag, so a second Load while one is pending does nothing.
        // An advert already in the slot stays there until the new one replaces it.
        if (!std::exchange(SlotOf(kind).IsLoading, true)) {
            _callbacks.Post([this, kind] { FinishLoading(kind); }, kLoadSeconds);
        }
    }

    bool IsReady(AdKind kind) const override
    {
        return _slots.at(static_cast<std::size_t>(kind)).Ad && (kind == AdKind::Banner || !_isScreenTaken);
    }

    void Show(AdKind kind, const std::string& placement) override
    {
        if (kind == AdKind::Banner || !IsReady(kind)) {
            FailToShow(kind, {kNotReady, "No advert is ready to be shown"}, {});
            return;
        }
        // The advert leaves its slot before the settings are asked, so a show that they refuse
        // spends it too and another Load is needed.
        const AdInfo ad = *std::exchange(SlotOf(kind).Ad, std::nullopt);
        if (engine::Settings::Current().Adverts == AdvertMode::FailToShow) {
            FailToShow(kind, {kRefusedToShow, "The settings make every advert fail to show"}, ad);
            return;
        }
        // Taken here and not in Present, so that a second Show made before the callback runs finds
        // no advert ready and fails.
        _isScreenTaken = true;
        _callbacks.Post([=, this] { Present(kind, {placement, "Reward", 1}, ad); });
    }

    void DisplayBanner() override { SetBannerWanted(true); }
    void HideBanner() override { SetBannerWanted(false); }

    void DestroyBanner() override
    {
        SlotOf(AdKind::Banner) = {};
        SetBannerWanted(false);
    }

    void ValidateIntegration() override
    {
        for (const std::string& line : StatusLines()) {
            engine::Log::Info("[AdMediation] {}", line);
        }
    }

    void LaunchTestSuite() override
    {
        if (const auto flag = _metaData.find("is_test_suite"); flag == _metaData.end() || flag->second != "enable") {
            engine::Log::Warning("[AdMediation] The test suite was not enabled before initialisation");
            return;
        }
        OpenTestSuiteScreen(StatusLines(), [this](AdKind kind) {
            // A preview bypasses Show: it empties no slot, raises no events and earns nothing. It
            // still takes the screen, so it cannot overlap a real advert.
            if (!std::exchange(_isScreenTaken, true)) {
                ShowFullScreenAdvert({.Kind = kind, .OnClosed = [this] { _isScreenTaken = false; }});
            }
        });
    }

private:
    struct Slot {
        std::optional<AdInfo> Ad;
        bool IsLoading = false;
    };

    Slot& SlotOf(AdKind kind) { return _slots.at(static_cast<std::size_t>(kind)); }

    FullScreenAdEvents& EventsOf(AdKind kind)
    {
        // The two events objects differ in type, and the cast gives the conditional a common one.
        // Every kind but Rewarded lands on Interstitial, which is why the load reports deal with
        // banners before they call this.
        return kind == AdKind::Rewarded ? static_cast<FullScreenAdEvents&>(Rewarded) : Interstitial;
    }

    void FinishLoading(AdKind kind)
    {
        Slot& slot = SlotOf(kind);
        if (!std::exchange(slot.IsLoading, false)) {
            return;  // a banner that was destroyed while it loaded
        }
        if (std::ranges::find(_kinds, kind) == _kinds.end()) {
            ReportLoadFailure(kind, {kNotInitialized, "This kind of advert has not been initialised"});
        } else if (engine::Settings::Current().Adverts == AdvertMode::NoFill) {
            ReportLoadFailure(kind, {AdError::kNoFill, "The settings leave every request unfilled"});
        } else {
            slot.Ad = NewAd(kind);
            ReportLoaded(kind, *slot.Ad);
        }
    }

    AdInfo NewAd(AdKind kind)
    {
        const Offer& offer = kOffers.at(static_cast<std::size_t>(kind));
        // LifetimeRevenue is fixed at load, as the earnings so far plus this advert's price: with
        // 0.02 earned, an interstitial gets 0.02 + 0.01 = 0.03. The total itself grows only in
        // ReportImpression.
        return {.AuctionId = fmt::format("local-{}", ++_auctions),
                .AdUnit = offer.Unit,
                .AdNetwork = "local_house_ads",
                .InstanceName = "House",
                .InstanceId = "1",
                .Revenue = offer.Revenue,
                .Precision = "estimated",
                .LifetimeRevenue = _earned + offer.Revenue};
    }

    // Takes the advert by value, because a listener may call Show or DestroyBanner from inside the
    // event and so empty the slot it came from.
    void ReportLoaded(AdKind kind, AdInfo ad)
    {
        if (kind == AdKind::Banner) {
            // The wish has not changed, but the slot is now full, so a DisplayBanner that came
            // before the load takes effect here. The impression below counts whether or not the
            // banner is wanted on the screen.
            SetBannerWanted(_isBannerWanted);
            Banner.Loaded.Raise(ad);
            ReportImpression(ad, "Banner");
        } else if (kind == AdKind::Rewarded && !_loadsRewardedManually) {
            // With automatic loading, rewarded adverts report Available and Unavailable; with
            // manual loading they use Ready and LoadFailed, as interstitials do.
            Rewarded.Available.Raise(ad);
        } else {
            EventsOf(kind).Ready.Raise(ad);
        }
    }

    void ReportLoadFailure(AdKind kind, const AdError& error)
    {
        if (kind == AdKind::Banner) {
            Banner.LoadFailed.Raise(error);
        } else if (kind == AdKind::Rewarded && !_loadsRewardedManually) {
            Rewarded.Unavailable.Raise();
        } else {
            EventsOf(kind).LoadFailed.Raise(error);
        }
    }

    void ReportImpression(const AdInfo& ad, const std::string& placement)
    {
        _earned += ad.Revenue.value_or(0);
        if (_isAdQualityRunning && _adQualityHasConsent && _adQualityLogLevel <= LogLevel::Info) {
            engine::Log::Info("[AdQuality] {} from {} at {}", ad.AdUnit, ad.AdNetwork, placement);
        }
        ImpressionReady.Raise({.Ad = ad, .Placement = placement, .AllData = ad.ToJson()});
    }

    void FailToShow(AdKind kind, const AdError& error, const AdInfo& ad)
    {
        // Posted, so that listeners hear of the failure after Show has returned. The captures copy
        // the error and the advert, which are temporaries or locals of Show.
        _callbacks.Post([=, this] { EventsOf(kind).ShowFailed.Raise(error, ad); });
    }

    void Present(AdKind kind, const AdPlacement& placement, const AdInfo& ad)
    {
        // Nobody would see an advert that played behind a minimised window.
        if (_isApplicationPaused) {
            // Tries again later with copies of the arguments. The screen stays taken meanwhile, so
            // other full-screen shows fail until this advert has played.
            _callbacks.Post([=, this] { Present(kind, placement, ad); });
            return;
        }
        const auto onClosed = [=, this] {
            // Freed before Closed is raised, so that a listener can show the next advert from its
            // handler.
            _isScreenTaken = false;
            EventsOf(kind).Closed.Raise(ad);
        };
        ShowFullScreenAdvert({.Kind = kind,
                              .PausesGame = _pausesGame,
                              .OnRewarded = [=, this] { Rewarded.Rewarded.Raise(placement, ad); },
                              .OnClosed = onClosed});
        EventsOf(kind).Opened.Raise(ad);
        ReportImpression(ad, placement.Name);
        if (kind == AdKind::Interstitial) {
            Interstitial.ShowSucceeded.Raise(ad);
        }
    }

    void SetBannerWanted(bool wanted)
    {
        // Keeps the wish apart from what is visible: a banner that is wanted but not loaded
        // appears when ReportLoaded calls this again.
        _isBannerWanted = wanted;
        const bool isVisible = wanted && IsReady(AdKind::Banner);
        if (isVisible && !_banner) {
            _banner = AddBannerAdvert();
        } else if (!isVisible && _banner) {
            _banner->Destroy();
        }
    }

    std::vector<std::string> StatusLines() const
    {
        const auto line = [](const char* subject, bool holds) {
            return fmt::format("{}: {}", subject, holds ? "yes" : "no");
        };
        // The two full-screen lines also say "no" while an advert has the screen, since IsReady
        // does.
        return {line("Initialised", !_kinds.empty()),
                line("App key set", _hasAppKey),
                line("User id set", _hasUserId),
                line("Consent given", _hasConsent),
                line("Ad quality running", _isAdQualityRunning),
                line("Rewarded advert ready", IsReady(AdKind::Rewarded)),
                line("Interstitial ready", IsReady(AdKind::Interstitial)),
                line("Banner loaded", IsReady(AdKind::Banner))};
    }

    CallbackQueue _callbacks;
    std::map<std::string, std::string> _metaData;
    std::vector<AdKind> _kinds;
    std::array<Slot, kOffers.size()> _slots;
    engine::Ref<engine::Node> _banner;
    int _auctions = 0;
    double _earned = 0;
    LogLevel _adQualityLogLevel = LogLevel::Error;

    bool _hasAppKey = false;
    bool _hasUserId = false;
    bool _hasConsent = false;
    bool _isAdQualityRunning = false;
    bool _adQualityHasConsent = false;
    bool _pausesGame = false;
    bool _loadsRewardedManually = false;
    bool _isApplicationPaused = false;
    bool _isScreenTaken = false;
    bool _isBannerWanted = false;
};

}  // namespace

AdMediation& AdMediation::Local()
{
    return engine::AppState<LocalAdMediation>();
}

}  // namespace services
