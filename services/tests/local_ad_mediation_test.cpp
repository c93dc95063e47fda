/*
 * Drives the local mediation through a test application and taps the adverts' buttons as a player
 * would. The listeners set up for each test add one word per event to a single string, so an
 * expectation checks both which events came and in what order.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/pointer.h"
#include "services/ad_mediation.h"
#include "services/advert_nodes.h"

namespace services {
namespace {

using namespace advert_nodes;
using engine::SceneRoot;

class LocalAdMediationTest : public testing::Test, protected engine::TestApp {
protected:
    using TestApp::Run;

    void SetUp() override
    {
        for (FullScreenAdEvents* events :
             std::initializer_list<FullScreenAdEvents*>{&Ads.Rewarded, &Ads.Interstitial}) {
            Note(events->Opened, "opened");
            Note(events->ShowFailed, "failed");
            Note(events->Closed, "closed");
        }
        Note(Ads.ImpressionReady, "impression");
        Note(Ads.Interstitial.ShowSucceeded, "succeeded");
        Note(Ads.Interstitial.Clicked, "clicked");
        Note(Ads.Rewarded.Clicked, "clicked");
        Note(Ads.Rewarded.Rewarded, "rewarded");
        Ads.SetPausesGame(true);
        Ads.Initialize("key", {AdKind::Rewarded, AdKind::Interstitial, AdKind::Banner});
        Ads.Load(AdKind::Rewarded);
        Ads.Load(AdKind::Interstitial);
        // Longer than the 0.1 s a load takes, so every test begins with a rewarded advert and an
        // interstitial ready.
        Run(0.5);
    }

    void Note(auto& event, std::string word)
    {
        // Each word is followed by a space, hence the trailing one in the expected strings.
        event.Add(&engine::AppScope::Current(), [this, word](const auto&...) { Heard += word + " "; });
    }

    void TapButton(const char* name)
    {
        // The buttons may take a while to appear. A failed ASSERT leaves only this helper, and the
        // test itself goes on.
        ASSERT_TRUE(RunUntil([name] { return SceneRoot().Find(name) != nullptr; }));
        Tap(engine::Vec2(SceneRoot().Find(name)->Position()));
    }

    AdMediation& Ads = AdMediation::Current();
    std::string Heard;
};

TEST_F(LocalAdMediationTest, AnAdvertPausesTheGameAndKeepsOthersOffTheScreen)
{
    Ads.Show(AdKind::Interstitial, "Level");
    EXPECT_FALSE(Ads.IsReady(AdKind::Rewarded));
    // The first advert has not been presented yet, but it already holds the screen, so this show
    // fails.
    Ads.Show(AdKind::Rewarded, "Retry");
    Step();
    EXPECT_TRUE(App.IsPaused());
    EXPECT_EQ(SceneRoot().Find(kRewarded), nullptr);

    // "Keep playing" keeps playing: the advert closes, and nobody has clicked on it.
    TapButton(kActionButton);
    EXPECT_EQ(Heard, "opened impression succeeded failed closed ");
    EXPECT_FALSE(App.IsPaused());
    // The refused show left the rewarded advert in its slot, while the interstitial was spent.
    EXPECT_TRUE(Ads.IsReady(AdKind::Rewarded));
    EXPECT_FALSE(Ads.IsReady(AdKind::Interstitial));
}

TEST_F(LocalAdMediationTest, OnlyAnAdvertWatchedToTheEndIsRewarded)
{
    Ads.Show(AdKind::Rewarded, "Retry");
    Run(4.5);
    EXPECT_EQ(SceneRoot().Find(kCloseButton), nullptr);
    TapButton(kSkipButton);
    // The skipped advert is spent as well, so the second half needs a new one.
    Ads.Load(AdKind::Rewarded);
    Run(2);
    EXPECT_EQ(std::exchange(Heard, ""), "opened impression closed ");

    Ads.Show(AdKind::Rewarded, "Retry");
    TapButton(kActionButton);
    EXPECT_EQ(Heard, "opened impression rewarded closed ");
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(LocalAdMediationTest, TheBannerShowsOnceLoadedAndTakesNoTouches)
{
    Ads.DisplayBanner();
    EXPECT_EQ(SceneRoot().Find(kBanner), nullptr);
    Ads.Load(AdKind::Banner);
    Run(0.5);
    ASSERT_NE(SceneRoot().Find(kBanner), nullptr);
    EXPECT_FALSE(engine::Pointers::HitTest({540, 40}).Target);

    // The load is still pending when the banner is destroyed, so its result is dropped, and
    // wanting the banner again shows nothing.
    Ads.Load(AdKind::Banner);
    Ads.DestroyBanner();
    Ads.DisplayBanner();
    Run(0.5);
    EXPECT_EQ(SceneRoot().Find(kBanner), nullptr);
}

TEST_F(LocalAdMediationTest, TheTestSuiteNeedsItsFlagAndItsPreviewsEarnNothing)
{
    Ads.LaunchTestSuite();
    EXPECT_EQ(SceneRoot().Find(kTestSuite), nullptr);
    Ads.SetMetaData("is_test_suite", "enable");
    Ads.LaunchTestSuite();
    TapButton("Show rewarded");
    TapButton(kCloseButton);
    TapButton("Close");
    EXPECT_EQ(SceneRoot().Find(kTestSuite), nullptr);
    // The preview never went through Show, so not even "opened" or "impression" is heard.
    EXPECT_EQ(Heard, "");
}

}  // namespace
}  // namespace services
