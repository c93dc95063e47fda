/*
 * Calls the SDK's own commands through their rows and checks the effect on the services behind
 * them: logs, configuration, saved data, resolution, adverts, readouts and the analytics window.
 * Each test boots the whole SDK, and most then work through Call, which opens the commands panel
 * and finds the row by the start of its label. Many end by requiring that no problem was logged,
 * so a command that works but complains fails too.
 */
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/render/sprite_renderer.h"
#include "sdk/core/store/sdk_config.h"
#include "services/in_scene_adverts.h"
#include "tools/console/tests/console_test_app.h"

namespace console {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;

TEST_F(ConsoleTest, TheFakeCrashIsLoggedAndColoursTheButton)
{
    Start();
    const auto& button = Shown("~_switchingButton")->Get<Image>();
    // Nearly invisible until something fails.
    EXPECT_LT(button.Tint.a, 0.1f);
    Call("Crashlytics-FakeCrash");
    AwaitNewestEntry("[IGNORE] CRASHLYTICS FAKE EXCEPTION");
    EXPECT_EQ(button.Tint, (Color{1, 0, 1, 1}));
}

TEST_F(ConsoleTest, ConfigurationPagesShowEveryKeyAndNoCredential)
{
    Start();
    // These four keys are given a recognisable value that must not turn up on any page.
    for (const auto key : {SDKConfig::STR_GAMEANALYTICS_SECRET_KEY_IOS, SDKConfig::STR_ADJUST_APP_TOKEN,
                           SDKConfig::STR_ADJUST_UCS_ID, SDKConfig::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS}) {
        SDKConfig::SetConfig(key, "hunter2");
    }
    SDKConfig::SetConfig(SDKConfig::STR_APPLE_APP_ID, "public");
    Call("Show Config Values");
    EXPECT_THAT(TextsOf(*Shown("InGamePopup")), ElementsAre("SDK Configuration[1/12]", _, "Next", "Close"));

    // The texts come as title, page, buttons, so index 1 is the page itself. All twelve are
    // joined, because the test does not depend on which page a key is on.
    std::string pages = TextsOf(*Shown("InGamePopup"))[1];
    for (int page = 2; page <= 12; ++page) {
        TapText("Next");
        pages += TextsOf(*Shown("InGamePopup"))[1];
    }
    EXPECT_THAT(TextsOf(*Shown("InGamePopup")), ElementsAre("SDK Configuration[12/12]", _, "Prev", "Close"));
    EXPECT_THAT(pages,
                AllOf(HasSubstr("STR_APPLE_APP_ID :\npublic"), HasSubstr("_COLOR :\nr "), Not(HasSubstr("hunter2"))));
    // The keys with hidden values must still be listed by name.
    for (int key = 0; key < SDKConfig::kKeyCount; ++key) {
        EXPECT_THAT(pages, HasSubstr(ToString(static_cast<SDKConfig::SDKConfigKeys>(key))));
    }
    // Only a page in the middle has both Next and Prev.
    TapText("Prev");
    EXPECT_THAT(TextsOf(*Shown("InGamePopup")), ElementsAre("SDK Configuration[11/12]", _, "Next", "Prev", "Close"));
    TapText("Close");
    EXPECT_EQ(Shown("InGamePopup"), nullptr);
}

TEST(ConsoleTestSuite, OpensInTheLaunchAfterItWasAskedFor)
{
    // Both launches use this folder, so what the first one saves is there for the second.
    const TemporaryFolder folder;
    for (const bool isFirstLaunch : {true, false}) {
        ConsoleTestApp app(folder.Path());
        app.Start();
        // Counted after the start, so that only what the command opens is added.
        const std::size_t canvases = SceneRoot().FindAllInChildren<Canvas>().size();
        app.Call("Show IronSrc Debugger");
        // Asking twice must not stack a second message or clear the request.
        if (isFirstLaunch) {
            app.Call("Show IronSrc Debugger");
        }
        EXPECT_EQ(SceneRoot().FindAllInChildren<Canvas>().size(), canvases + 1);
        EXPECT_EQ(std::ranges::count(app.TextsOf(SceneRoot()), "Please Re-Open The App"), isFirstLaunch ? 1 : 0);
        // The first launch saves the request and only asks for a restart. The second finds it,
        // opens the suite instead of the message, and clears it, so a later launch would ask
        // again.
        EXPECT_EQ(UserData::Load<bool>("USER_MED_TEST_SUITE_STATUS"), isFirstLaunch);
        EXPECT_EQ(app.Logs.Problems(), "");
    }
}

TEST_F(ConsoleTest, TheSmallCommandsReachTheirServices)
{
    Start();
    EXPECT_THAT(TextsOf(Row("Version")), Contains(Device::Info().ApplicationVersion + "(1)"));

    // Both commands start from the 540 x 960 screen and not from the current resolution: 1.25
    // times gives 675 x 1200, and 0.75 times gives 405 x 720, where 0.75 of 675 would be 506.
    Call("Incr Res");
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(675, 1200));
    Call("Decr Res");
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(405, 720));
    TapText("Call Getter", Row("CurrentResolution"));
    // The getter keeps reporting the screen's own size after both changes.
    EXPECT_THAT(TextsOf(Row("CurrentResolution")), Contains("get result: 540 x 960"));

    Call("Copy User Id");
    EXPECT_EQ(Device::Current().Clipboard(), UserData::Load<std::string>("USER_APP_WISE_UID"));

    const int linesBefore = Logs.Count(LogType::Log, "[AdMediation]");
    Call("IronSource Validator");
    EXPECT_GT(Logs.Count(LogType::Log, "[AdMediation]"), linesBefore);

    Call("Firebase Log Level");
    // Sent after the command, since the event shows in the log only once the level has been
    // changed.
    QuilloxSDK::SendAnalyticEvent("Heard");
    EXPECT_GT(Logs.Count(LogType::Log, "Heard"), 0);

    for (const auto& [label, isDisabled] : {std::pair{"AreBannerAdsEnabled", &QuilloxSDK::AreBannerAdsDisabled},
                                            {"AreInterstitialAdsEnabled", &QuilloxSDK::AreInterstitialAdsDisabled}}) {
        // The setter's argument starts as False, so the first call turns the adverts off. Tapping
        // it makes it True, and the second call turns them on again. The functions checked report
        // the opposite, disabled.
        TapText("Call Setter", Row(label));
        EXPECT_TRUE(isDisabled()) << label;
        TapText("False", Row(label));
        TapText("Call Setter", Row(label));
        EXPECT_FALSE(isDisabled()) << label;
    }

    // Makes sure that there is a file to delete.
    UserData::ForceSyncSaveData();
    Call("Delete User Data");
    EXPECT_EQ(ReadFile(UserData::GetDataPath()), std::nullopt);
    EXPECT_TRUE(App.IsQuitRequested());
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(ConsoleTest, TheSandboxToggleRefillsTheAdUnitsOrStaysStoppedWithoutAKey)
{
    Start();
    SDKConfig::SetConfig(SDKConfig::STR_ADVERTY_API_KEY_ANDROID, "key");
    // The unit on the wall is placed five units in front of this camera.
    QuilloxSDK::SetActiveCamera(SceneRoot().AddChild("Camera").Add<Camera>());
    Node& wall = SceneRoot().AddChild("Wall", {.Position = {0, 0, 5}});
    wall.Add<services::InSceneAdUnit>();

    Call("Adverty Sandbox Toggle");
    EXPECT_TRUE(services::InSceneAdverts::Current().IsSandbox());
    // The restart must fill the same unit again, leaving one unit and one sprite rather than a
    // second set.
    EXPECT_THAT(wall.FindAllInChildren<services::InSceneAdUnit>(), SizeIs(1));
    EXPECT_THAT(wall.FindAllInChildren<SpriteRenderer>(), SizeIs(1));

    SDKConfig::SetConfig(SDKConfig::STR_ADVERTY_API_KEY_ANDROID, "");
    Call("Adverty Sandbox Toggle");
    EXPECT_FALSE(services::InSceneAdverts::Current().IsRunning());
}

TEST_F(ConsoleTest, TheReadoutsToggleAndWorkWhileTimeStandsStill)
{
    Start();
    // Stops the game's time, so a counter that measured by it could not reach 60.
    Time::SetScale(0);
    // The third round shows that a box can come back after it was turned off.
    for (const bool isOn : {true, false, true}) {
        Call("Toggle FPS Counter");
        Call("Toggle TimeScale Display");
        // Twelve frames at 60 a second give the readouts 0.2 seconds to refresh.
        Step(12);
        EXPECT_EQ(std::ranges::count(TextsOf(SceneRoot()), "60.0"), isOn ? 1 : 0);
        EXPECT_EQ(std::ranges::count(TextsOf(SceneRoot()), "0.0"), isOn ? 1 : 0);
    }
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(ConsoleTest, TheEventsWindowListsFiltersHidesAndCloses)
{
    Start();
    // Sets the clock to 3700.2 seconds, which is 1 hour, 1 minute and 40 seconds, the time
    // expected in the listing below.
    Clock.Advance(3700.2 - Clock.Seconds());
    Call("Show Analytic Events");
    // A reference that turns false when the node is destroyed, which is how the closing is checked
    // below.
    const engine::Ref<Node> window = Shown("~OnGUIDrawer#Events Window");
    const auto listed = [&] { return TextsOf(*window->Find("ScrollView")); };
    const auto send = [&](const AnalyticEvent& event) {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS, event);
        Step();
    };

    // The filter hides events but does not drop them: LevelLost is sent while "Won" is typed and
    // appears once the filter is "Level". The newest event comes first.
    Type(*window, "Won");
    send({"LevelWon", {{"Level", 3}, {"EventToken", "hunter2"}}});
    send({"LevelLost"});
    // The token's name is listed, but its value is masked.
    EXPECT_THAT(listed(), ElementsAre(StartsWith("LevelWon [01:01:40]\nLevel : 3\nEventToken : ********\n")));
    Type(*window, "Level");
    EXPECT_THAT(listed(), ElementsAre(StartsWith("LevelLost"), StartsWith("LevelWon")));

    // Held for two frames rather than tapped, because the size changes while the button is down.
    // The text must shrink, but not below its lower bound.
    TouchFeed::Press(0, Vec2(NodeShowing("T↓").Position()));
    TestApp::Run(2);
    TouchFeed::Release(0);
    Step();
    EXPECT_THAT(window->Find("ScrollView")->FindInChildren<RichLabel>()->Runs[0].Size, Optional(AllOf(Gt(9), Lt(32))));

    // The window lies over the corner button. If the tap reached it, the commands panel would be
    // switched away.
    TapCorner();
    EXPECT_NE(Shown("~CommandsPanel"), nullptr) << "a touch went through the window";
    TapText("Hide");
    EXPECT_THAT(TextsOf(*window), ElementsAre("Show"));
    // Asking again while the window is hidden must leave the one that is there, so that "Show"
    // brings it back.
    Call("Show Analytic Events");
    TapText("Show");
    TapText("Close");
    EXPECT_FALSE(window);
    EXPECT_EQ(Shown("~BlockerCanvas"), nullptr);
    // An event that comes while no window is open must cause no problem, nor keep the window from
    // opening again.
    send({"Unheard"});
    Call("Show Analytic Events");
    EXPECT_NE(Shown("~OnGUIDrawer#Events Window"), nullptr);
    EXPECT_EQ(Logs.Problems(), "");
}

}  // namespace
}  // namespace console
