/*
 * Covers what can hold back the game, a level or an advert: late remote values, a lost connection,
 * the idle-player switch and the device filter. Tests that need one application use the fixture,
 * while those that loop over remote values build a fresh one per case, because the values are
 * taken in during Start.
 */
#include <gmock/gmock.h>

#include "game/core/tests/flow_test_app.h"

namespace game {
namespace {

using Gates = FlowTest;

TEST_F(Gates, TheLoadingScreenGivesUpAfterFifteenSecondsButTheGameWaitsOn)
{
    Load();
    // The two runs end at 15.3 and 15.7 seconds, on either side of the limit.
    Run(15.3);
    EXPECT_TRUE(Shown("LoadingScreen"));
    Run(0.4);
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_TRUE(sdk::QuilloxSDK::IsEventEmitted("QT_AppReadyToInteract"));
    EXPECT_FALSE(LevelManager::HasSession());

    // The late values start the first level. A second delivery must not replace its mini-game,
    // which would empty the reference.
    DeliverRemoteValues();
    const engine::Ref<PuppetMiniGame> first = Puppet();
    DeliverRemoteValues();
    EXPECT_TRUE(first);
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(Gates, ALevelWaitsBehindThePopupHoweverSoonTheNetworkReturns)
{
    Start();
    Run(1);
    // Even an outage of 0.05 seconds must bring up the card, and the interstitial has to wait
    // until the connection is back. The event counts at the end span both passes.
    for (const double offlineFor : {0.05, 3.0}) {
        Online = false;
        Interstitials = 0;
        TapOn("RestartButton");
        Run(offlineFor);
        EXPECT_TRUE(Shown("NoConnectionCard"));
        EXPECT_EQ(Interstitials, 0);
        Online = true;
        Run(1);
        EXPECT_FALSE(Shown("NoConnectionCard") || Shown("NoConnectionPopup"));
        EXPECT_EQ(Interstitials, 1);
    }
    EXPECT_EQ(EventsNamed("NoConnectionPopUp_Open").size(), 2U);
    EXPECT_EQ(EventsNamed("NoConnectionPopUp_Close").size(), 2U);
}

TEST(NoTouchSwitch, LetsAnIdlePlayerGetAnAdvertOnlyDuringALevelAndOnlyForTheValueOne)
{
    using namespace sdk::QuilloxSDK;
    for (const int value : {1, 2}) {
        FlowTestApp app;
        int adverts = 0;
        FunctionBinder::Bind(SDKQuery::Mediation::IS_INTERSTITIAL_AD_READY, [] { return true; });
        FunctionBinder::Bind(SDKQuery::Mediation::SHOW_GAPLESS_INTERSTITIAL_AD,
                             [&adverts](const sdk::Value&) { ++adverts; });
        app.RemoteValues["NoTouchInt"] = value;
        app.Start();
        // Start has already delivered the values once; the repeat must not lead to a second
        // advert.
        app.DeliverRemoteValues();
        // Six seconds in the first level and the change to the second give no advert. Nine more
        // seconds in the second give one, if the value is 1.
        app.Run(6);
        ASSERT_TRUE(app.FinishLevel());
        EXPECT_EQ(adverts, 0);
        app.Run(9);
        EXPECT_EQ(adverts, value == 1 ? 1 : 0);
    }
}

TEST(DeviceFilter, KeepsTheAdvertOnlyFromAListedModel)
{
    // Built from the model of the machine running the test, so the list matches wherever it runs.
    const std::string listed = "[\"other\", \"" + engine::Device::Info().Model + "\"]";
    const struct {
        bool IsOn;
        std::string Models;
        int Adverts;
    } cases[] = {{true, listed, 0}, {false, listed, 1}, {true, R"(["other"])", 1}, {true, "{not json", 1}};
    // The advert is withheld only if the filter is on and the model is listed; a list that is not
    // valid JSON withholds nothing.
    for (const auto& [isOn, models, adverts] : cases) {
        FlowTestApp app;
        app.RemoteValues["DeviceBasedAdFiltering"] = isOn;
        app.RemoteValues["DeviceBasedAdFilteringData"] = models;
        app.Start();
        app.Run(1);
        EXPECT_EQ(app.Interstitials, adverts) << models;
    }
}

}  // namespace
}  // namespace game
