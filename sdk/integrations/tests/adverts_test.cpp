/*
 * Plays through banners, interstitials and rewarded adverts on the local mediation service, in
 * simulated time. The fixture picks how the service answers load and show requests, boots the SDK,
 * and gathers the results of rewarded adverts; the tests then tap the advert nodes and count the
 * analytics events. Many checks sit just before and just after a deadline, so the seconds passed
 * to Run add up across a test, and changing one of them shifts the later checks.
 */
#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "sdk/integrations/no_touch_interstitial_controller.h"
#include "sdk/integrations/tests/integration_test_app.h"
#include "services/ad_mediation.h"
#include "services/advert_nodes.h"

namespace sdk {
namespace {

using namespace services::advert_nodes;
using engine::AdvertMode;
using testing::ElementsAre;

// A node that is missing and a node that exists but is inactive both count as off the screen.
bool IsOnScreen(const char* name)
{
    const engine::Node* node = engine::SceneRoot().Find(name);
    return node != nullptr && node->IsActive();
}

class Adverts : public testing::Test {
protected:
    // The mode and the listener are set before the boot, so that the first load requests already
    // meet the chosen mode and no result is missed. The two seconds afterwards count towards the
    // interstitial gap.
    void Start(AdvertMode mode = AdvertMode::Fill)
    {
        App.Settings.Adverts = mode;
        QuilloxSDK::AddListener(QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED,
                                {AppOwner(), [this](const RewardedResult& result) {
                                     Results.push_back(result.Placement + (result.IsRewarded ? " won" : " lost"));
                                 }});
        App.Start();
        App.Run(2);
    }

    /// Asks for an interstitial, and closes it if one comes.
    bool TryInterstitial()
    {
        // The request may be refused, so the node is looked for after two frames instead of being
        // waited for.
        QuilloxSDK::ShowInterstitialAd();
        App.Step(2);
        const bool isShown = IsOnScreen(kInterstitial);
        if (isShown) {
            App.TapNode(kCloseButton);
        }
        return isShown;
    }

    /// The whole seconds between the next load requests of one kind.
    std::vector<int> WaitsBetween(const char* requestEvent, std::size_t count)
    {
        // The first wait is measured from the call, not from a request, so it can be a partial
        // one; a test that starts in the middle of a wait has to discard it. Fractions are cut
        // off: a request noticed after 4.02 seconds gives 4.
        std::vector<int> waits;
        while (waits.size() < count) {
            const double start = engine::Time::RealNow();
            const std::size_t before = App.EventsNamed(requestEvent).size();
            App.RunUntil([&] { return App.EventsNamed(requestEvent).size() > before; }, 100);
            waits.push_back(static_cast<int>(engine::Time::RealNow() - start));
        }
        return waits;
    }

    std::size_t Count(const char* event) const { return App.EventsNamed(event).size(); }

    IntegrationTestApp App;
    std::vector<std::string> Results;
};

TEST_F(Adverts, TheGapHoldsInterstitialsBackAndRestartsWhenAnAdvertCloses)
{
    // The gap is 30 seconds here. Start has used 2 of them, so the first try is refused and
    // counted as AD_INT_GOPP, while 28.5 seconds later, at about 30.5, the second try succeeds.
    // Closing that advert starts the gap again, and 29 seconds are not enough.
    Start();
    EXPECT_FALSE(TryInterstitial());
    EXPECT_EQ(Count("AD_INT_GOPP"), 1U);
    App.Run(28.5);
    EXPECT_TRUE(TryInterstitial());
    App.Run(29);
    EXPECT_FALSE(TryInterstitial());

    QuilloxSDK::SetInterstitialGapDurationAfterRewarded(5);
    QuilloxSDK::ShowRewardedAd("Chest");
    App.TapNode(kCloseButton);
    // The longer gap is set after the rewarded advert has closed, and must not stretch the 5
    // seconds already running: 4.5 seconds are refused, 5.5 are enough.
    QuilloxSDK::SetInterstitialGapDuration(100);
    App.Run(4.5);
    EXPECT_FALSE(TryInterstitial());
    App.Run(1);
    EXPECT_TRUE(TryInterstitial());

    App.Run(1);
    // Only one second has passed since the last interstitial closed, which the gapless call
    // ignores.
    QuilloxSDK::ShowInterstitialAdGapless("Gapless");
    App.TapNode(kCloseButton);
    // Revenue is reported once for each advert shown, in order; an interstitial asked for without
    // a placement appears as NOT-SET.
    EXPECT_THAT(Each(App.Journalled("attribution", "ad_revenue"), "placement"),
                ElementsAre("Banner", "NOT-SET", "Chest", "NOT-SET", "Gapless"));
    EXPECT_EQ(App.Journalled("hosted", "ad_impression").size(), 5U);
    EXPECT_EQ(App.Logs.Problems(), "");
}

TEST_F(Adverts, EveryRewardedAdvertIsAnsweredWithItsOwnPurpose)
{
    Start();
    QuilloxSDK::ShowRewardedAd("First");
    // An advert is already on the screen, so this request is turned down. It gets no result of its
    // own, which is why "Refused" is absent from Results below.
    QuilloxSDK::FunctionBinder::Run(QuilloxSDK::SDKQuery::Mediation::SHOW_REWARDED_AD, "Refused");
    App.TapNode(kCloseButton);

    App.Run(0.5);
    // The service has the next advert loaded after half a second, yet the SDK still answers that
    // none is ready; a second later the guard has ended and "Skipped" can be shown.
    ASSERT_TRUE(services::AdMediation::Current().IsReady(services::AdKind::Rewarded));
    EXPECT_FALSE(QuilloxSDK::IsRewardedAdReady()) << "the guard still runs";
    App.Run(1);
    QuilloxSDK::ShowRewardedAd("Skipped");
    App.TapNode(kSkipButton);

    App.Settings.Adverts = AdvertMode::FailToShow;
    App.Run(2);
    QuilloxSDK::ShowRewardedAd("Broken");
    App.Run(2);
    // An advert that fails to show is answered too, as lost, so a game waiting for its result is
    // not left hanging.
    EXPECT_THAT(Results, ElementsAre("First won", "Skipped lost", "Broken lost"));
    EXPECT_THAT(Each(App.EventsNamed("AD_REW_SHOW_ERROR"), "adNetwork"), ElementsAre("local_house_ads"));
    EXPECT_TRUE(QuilloxSDK::IsRewardedAdReady());
}

TEST_F(Adverts, FailedLoadsBackOffAndOnlyTheBannerNeverStartsOver)
{
    SDKConfig::SetConfig(SDKConfig::ARRAY_INT_AD_REQUEST_GAPS, std::vector{1, 2, 4, 8});
    Start(AdvertMode::NoFill);
    // With gaps of 1, 2, 4 and 8 the requests fall at about 0, 1, 3, 7, 15 and 23 seconds. Start
    // ends at about 2, in the middle of a wait, so this call uses up the rest of it. The full
    // waits that follow are 4, 8 and 8, as the last gap repeats.
    WaitsBetween("AD_INT_LOAD_REQUESTED", 1);
    EXPECT_THAT(WaitsBetween("AD_INT_LOAD_REQUESTED", 3), ElementsAre(4, 8, 8));
    EXPECT_EQ(Each(App.EventsNamed("AD_INT_REQ_ERROR"), "error_code").at(0), "509");
    EXPECT_EQ(Count("AD_INT_NO_FILL"), Count("AD_INT_REQ_ERROR"));
    EXPECT_FALSE(QuilloxSDK::IsRewardedAdReady());

    App.Settings.Adverts = AdvertMode::Fill;
    // Ten seconds are longer than the longest gap, so a request is sure to fall into the time when
    // adverts are filled.
    App.Run(10);
    App.Settings.Adverts = AdvertMode::NoFill;
    EXPECT_TRUE(TryInterstitial());
    // The interstitial that loaded has put its waits back to the first gap.
    EXPECT_THAT(WaitsBetween("AD_INT_LOAD_REQUESTED", 2), ElementsAre(1, 2));
    QuilloxSDK::DisableBanner();
    QuilloxSDK::EnableBanner();
    // The banner stays at the last gap, even after being switched off and on.
    EXPECT_THAT(WaitsBetween("AD_BANNER_LOAD_REQUESTED", 1), ElementsAre(8));
}

TEST_F(Adverts, SwitchesWorkBeforeTheServiceHasStarted)
{
    // This is the app's own Start, not the fixture's, so no frame has run and the switches reach
    // the SDK before the service is up.
    App.Start();
    QuilloxSDK::DisableBanner();
    QuilloxSDK::DisableInterstitial();
    EXPECT_FALSE(QuilloxSDK::IsRewardedAdReady());
    EXPECT_TRUE(App.Logs.Contains("Called Before SDK Initialization : IsRewardedAdReady"));
    // Longer than the gap of 30 seconds, so that the refusal below comes from the switch and not
    // from the gap.
    App.Run(31);
    EXPECT_FALSE(TryInterstitial());
    EXPECT_EQ(Count("AD_INT_OPP") + Count("AD_INT_LOAD_REQUESTED") + Count("AD_BANNER_LOAD_REQUESTED"), 0U);
    EXPECT_EQ(QuilloxSDK::GetBannerHeight(true), -1);

    QuilloxSDK::EnableInterstitial();
    QuilloxSDK::EnableBanner();
    QuilloxSDK::ShowBanner();
    App.Run(1);
    EXPECT_TRUE(TryInterstitial());
    EXPECT_TRUE(IsOnScreen(kBanner));
    EXPECT_NEAR(QuilloxSDK::GetBannerHeight(true), 115.2f, 0.1f);
}

TEST_F(Adverts, ANewUserIdIs64Letters)
{
    Start();
    // The empty default makes an id that was never saved fail the match.
    EXPECT_THAT(UserData::Load("USER_APP_WISE_UID", ""), testing::MatchesRegex("[A-Za-y]{64}"));
}

TEST_F(Adverts, AnIdlePlayerGetsACountdownThatATouchCancels)
{
    Start();
    NoTouchInterstitialController& controller = AddNoTouchInterstitial(engine::SceneRoot());
    controller.Enable();
    App.Run(7);
    EXPECT_TRUE(IsOnScreen("CountDownParent"));
    // The finger stays down for ten seconds, and no countdown may return while it does. The idle
    // time starts again at the release: the advert comes between 8.2 and 8.6 seconds after it.
    engine::TouchFeed::Press(0, {500, 500});
    App.Run(10);
    EXPECT_FALSE(IsOnScreen("CountDownParent"));
    engine::TouchFeed::Release(0);
    App.Run(8.2);
    EXPECT_FALSE(IsOnScreen(kInterstitial));
    App.Run(0.4);
    EXPECT_TRUE(IsOnScreen(kInterstitial));
    EXPECT_EQ(Count("AD_INT_SHOWN_NT"), 1U);

    App.TapNode(kCloseButton);
    App.Run(7);
    // By now another countdown is due, and Disable has to stop it; the count of displayed adverts
    // stays at 1.
    controller.Disable();
    App.Run(20);
    EXPECT_EQ(Count("AD_INT_DISPLAYED"), 1U);
}

TEST_F(Adverts, ANewLevelTakesTheCountdownOffTheScreen)
{
    Start();
    NoTouchInterstitialController& controller = AddNoTouchInterstitial(engine::SceneRoot());
    controller.Enable();
    App.Run(5.5);
    ASSERT_TRUE(IsOnScreen("CountDownParent"));
    // A second Enable without a Disable removes the running countdown and begins a new idle wait.
    controller.Enable();
    App.Run(0.5);
    EXPECT_FALSE(IsOnScreen("CountDownParent"));
}

TEST_F(Adverts, WithNoInterstitialTheCountdownWaitsForOneToLoad)
{
    Start(AdvertMode::NoFill);
    AddNoTouchInterstitial(engine::SceneRoot()).Enable();
    App.Run(10);
    EXPECT_FALSE(IsOnScreen("CountDownParent"));
    App.Settings.Adverts = AdvertMode::Fill;
    ASSERT_TRUE(App.RunUntil(QuilloxSDK::IsInterstitialAdReady));
    // The idle time has long passed, so only the countdown itself is left once an advert is ready.
    // That takes less than 3.5 seconds, where a fresh idle wait would take more than 8.
    App.Run(3.5);
    EXPECT_TRUE(IsOnScreen(kInterstitial));
}

}  // namespace
}  // namespace sdk
