/*
 * Plays whole levels with puppet mini-games to check the order of levels, money, restarts,
 * finishes, lighting and the saga map. A test starts the game, drives the current puppet or taps
 * the interface, runs the clock on, and then looks at the session, the stored data, the events
 * sent and the log. References to a puppet tell whether it is still alive, as they become empty
 * when it is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/render/environment.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/face/mini_game_services.h"
#include "game/screens/hud/game_panel_ui.h"
#include "sdk/core/store/user_data.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelFlow : public FlowTest {
protected:
    // Inactive ones count too, so a hidden leftover would be noticed.
    static int MiniGameCount()
    {
        return static_cast<int>(
            engine::SceneRoot().FindAllInChildren<MiniGameManager>(engine::Search::IncludeInactive).size());
    }
};

TEST_F(LevelFlow, PlaysTheOrderForEverSkippingIdsWithoutALevel)
{
    // "Zz" has no puppet and "Ac" would need a third variant where there are two, which leaves
    // "Fb", "Aa", "Fb". The fourth level wraps round to the first "Fb". The digit in the played
    // list is the variant, 1 for "b".
    RemoteValues["LevelOrder"] = R"("Fb","Zz","Aa","Ac","Fb")";
    Start();
    std::vector<std::string> played;
    for (int level = 0; level < 3; ++level) {
        played.push_back(LevelManager::Session().LevelTag() + std::to_string(Puppet().Variant));
        ASSERT_TRUE(FinishLevel());
    }
    EXPECT_THAT(played, ElementsAre("Fb1", "Aa0", "Fb1"));
    EXPECT_EQ(LevelManager::Session().LevelTag(), "Fb");
    EXPECT_TRUE(LevelManager::Session().HasPlayedThisMiniGameBefore);
    EXPECT_EQ(MiniGameCount(), 1);
    Run(1);
    // One for each of the four levels started; the extra second lets the last one come.
    EXPECT_EQ(Interstitials, 4);
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(LevelFlow, AnOrderWithoutAnyLevelIsReportedAndTheCompiledOrderIsPlayedInstead)
{
    // Both ids are well formed, so they parse, but the puppets have neither mini-game.
    RemoteValues["LevelOrder"] = R"("Zz","ANa","Zz")";
    Start();
    EXPECT_EQ(Logs.Problems(), "No Levels Found!\n");
    std::vector<std::string> played;
    for (int level = 0; level < 2; ++level) {
        played.push_back(LevelManager::Session().LevelTag());
        ASSERT_TRUE(FinishLevel());
    }
    // The first two of the compiled order that the puppets have.
    EXPECT_THAT(played, ElementsAre("Aa", "AMa"));
}

TEST_F(LevelFlow, ACatalogueWithNoLevelOfTheCompiledOrderEitherLoadsNothing)
{
    // Without a remote order the compiled one applies, and it contains neither of the two levels
    // this catalogue offers.
    RemoteValues.erase("LevelOrder");
    const auto build = [](engine::Node& root) -> MiniGameManager& { return root.Add<PuppetMiniGame>(); };
    Start({{MiniGameTypes::HellOrHeaven, 2, build}});
    EXPECT_FALSE(LevelManager::HasSession());
    EXPECT_THAT(Logs.Problems(), HasSubstr("No Levels Found!"));
}

TEST(LevelFlowAcrossRuns, ALostLevelPaysAndAdvancesButAnUnfinishedOneDoesNot)
{
    // Both applications share this folder, which is how the second finds what the first saved.
    const engine::TemporaryFolder folder;
    {
        FlowTestApp app(folder.Path());
        app.Start();
        app.Puppet().GainScore(120);
        app.Puppet().GainSecondaryScore(-20);
        // Money stays with the session until the level ends, won or lost. The 120 is therefore
        // stored at the finish, while the 7 gained in level 2 is lost on quitting.
        EXPECT_EQ(GameDataManager::Score(), 0);
        ASSERT_TRUE(app.FinishLevel(false));
        app.Puppet().GainScore(7);
        app.App.Quit();
    }
    FlowTestApp app(folder.Path());
    app.Start();
    const LevelManager::SessionData& session = LevelManager::Session();
    EXPECT_EQ(session.LevelNumber(), 2);
    EXPECT_EQ(session.Score, 120);
    EXPECT_EQ(session.SecondaryScore, -20);
}

TEST_F(LevelFlow, AFinishIsReportedOnceAndTheMiniGameGoesHalfASecondLater)
{
    Start();
    const engine::Ref<PuppetMiniGame> puppet = Puppet();
    puppet->FinishMiniGame(false, {{"Misses", 3}});
    // Must change nothing: the event keeps the Success and Misses of the first call.
    puppet->FinishMiniGame(true);

    const auto events = EventsNamed("GD_LevelComplete");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].At("LevelNumber").ToText(), "1");
    EXPECT_EQ(events[0].At("LevelTag").ToText(), "Aa");
    EXPECT_EQ(events[0].At("Success").ToText(), "0");
    EXPECT_EQ(events[0].At("Misses").ToText(), "3");
    // The checks at 0.45 and 0.55 seconds enclose the half second.
    Run(0.45);
    EXPECT_TRUE(puppet);
    Run(0.1);
    EXPECT_FALSE(puppet);
    EXPECT_EQ(GameManager::UIManager().ActivePopupType(), PopupTypes::LevelEndPopup);
}

TEST_F(LevelFlow, TheRestartButtonDropsTheLevelsMoneyAndLeavesOneFreshMiniGame)
{
    Start();
    // The button replaces the mini-game whether or not it has its own restart system, unlike a
    // restart the mini-game asks for itself.
    for (const bool ownsRestart : {false, true}) {
        const engine::Ref<PuppetMiniGame> before = Puppet();
        before->OwnsRestart = ownsRestart;
        before->GainScore(50);
        TapOn("RestartButton");
        EXPECT_FALSE(before);
        EXPECT_EQ(MiniGameCount(), 1);
        EXPECT_EQ(LevelManager::Session().Score, 0);
    }
    Puppet().GainScore(5);
    ASSERT_TRUE(FinishLevel());
    EXPECT_EQ(GameDataManager::Score(), 5);
}

TEST_F(LevelFlow, AMiniGameWithItsOwnRestartSystemSurvivesItsRestart)
{
    Start();
    const engine::Ref<PuppetMiniGame> puppet = Puppet();
    puppet->OwnsRestart = true;
    // With its own restart system the mini-game is kept; without one it is replaced, and the level
    // number stays the same in both cases.
    puppet->RestartMiniGame();
    EXPECT_TRUE(puppet);
    puppet->OwnsRestart = false;
    puppet->RestartMiniGame();
    EXPECT_FALSE(puppet);
    EXPECT_EQ(LevelManager::Session().LevelNumber(), 1);
}

TEST_F(LevelFlow, RestartIsIgnoredFromTheFinishUntilTheNextLevel)
{
    Start();
    Puppet().GainScore(30);
    Puppet().FinishMiniGame();
    for (int frame = 0; frame < 120; ++frame) {
        // Raised directly on each of 120 frames, so it does not depend on the button being in
        // reach. A restart that got through would drop the 30.
        GamePanelUI::RestartLevelClicked.Raise();
        Step();
    }
    ASSERT_TRUE(AwaitLevel(2));
    EXPECT_EQ(GameDataManager::Score(), 30);
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(LevelFlow, ASecondStartDoesNotStartTheSessionAgain)
{
    Start();
    int starts = 0;
    // Added after Start, so the regular start of the session is not counted.
    LevelManager::LevelSessionStarted.Add(sdk::AppOwner(), [&starts] { ++starts; });
    Puppet().StartMiniGame();
    EXPECT_EQ(starts, 0);
}

TEST_F(LevelFlow, ACoveringScreenBorrowsTheLightAndTheOverlays)
{
    struct Screen : ILightAndShadowSettingsOverridable {
    } screen;
    screen.Lighting = {.CustomSkyBox = engine::Skybox{.Top = engine::kBlack}, .UseFog = true};
    Start();
    const engine::Skybox sky = engine::Environment::Current().Sky;
    const auto overlays = GameManager::UIManager().ActiveOverlayTypes();

    // The screen's sky is taken over but its fog is not, although it asks for it, and the
    // description overlay is closed.
    GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(screen);
    EXPECT_EQ(engine::Environment::Current().Sky.Top, engine::kBlack);
    EXPECT_FALSE(engine::Environment::Current().UseFog);
    EXPECT_FALSE(Shown("Description"));

    GameManager::MiniGameSystemManager().OnReturnToMinigame();
    EXPECT_EQ(engine::Environment::Current().Sky, sky);
    EXPECT_THAT(GameManager::UIManager().ActiveOverlayTypes(), testing::UnorderedElementsAreArray(overlays));
}

TEST_F(LevelFlow, TheSagaMapStopsTimeBeforeEveryFifthLevelWhileItHasAStage)
{
    // Keeps the shop and rating screens out of the run, as AwaitLevel needs a moment without a
    // popup and time scale 0 is the sign here that the map is open.
    RemoteValues["ShowHeavenShopMetaAfterLevel"] = RemoteValues["ShowHellShopMetaAfterLevel"] = 0;
    RemoteValues["ShowRateUsAfterLevel"] = 1000;
    Start();
    std::vector<int> shownBefore;
    for (int next = 2; next <= 26; ++next) {
        Puppet().FinishMiniGame();
        // Ends when the map has stopped time or, if no map is due, when the next level is running.
        ASSERT_TRUE(
            RunUntil([next] { return engine::Time::Scale() == 0 || LevelManager::Session().LevelNumber() == next; }));
        if (engine::Time::Scale() == 0) {
            shownBefore.push_back(next);
            EXPECT_FALSE(Shown("GamePanel"));
            ASSERT_TRUE(RunUntil([] { return Shown("TapToContinue") && !Shown("LevelEndPopup"); }));
            TapOn("TapToContinue");
            // Falls within the closing delay, while the target is still shown, and must not close
            // the map twice.
            TapOn("TapToContinue");
        }
        ASSERT_TRUE(AwaitLevel(next));
    }
    // Level 25 would need a fifth stage, so the run goes on to 26 to show that the map stays away.
    EXPECT_THAT(shownBefore, ElementsAre(5, 10, 15, 20));

    // The HUD has been closed and opened four times, and must still hear each tap once.
    TapOn("VibrateButton");
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(LevelFlow, TheSagaMapManipulatorShowsAStageOverTheLevelAndHandsItBack)
{
    Start();
    const engine::Skybox sky = engine::Environment::Current().Sky;
    // Level 10 gives stage 10 / 5 = 2. The component sets the map up when created and asks for the
    // stage when it starts.
    engine::SceneRoot().Add<SagaMapManipulator>(GameManager::SagaMapManager(), 10);
    ASSERT_TRUE(RunUntil([] { return Shown("TapToContinue") != nullptr; }));
    EXPECT_NE(engine::Environment::Current().Sky, sky);
    TapOn("TapToContinue");
    Run(1);
    EXPECT_EQ(Logs.Count(engine::LogType::Log, "finished"), 1);
    EXPECT_EQ(engine::Environment::Current().Sky, sky);
    EXPECT_EQ(Logs.Problems(), "");
}

TEST_F(LevelFlow, AMiniGamesEventsNameTheRunningLevelAndItsFreeSpinsComeFromTheTuningTable)
{
    // With "Aa" in second place, index 2 can only come from the running level, not from the id.
    RemoteValues["LevelOrder"] = R"("Fb","Aa")";
    Start();
    ASSERT_TRUE(FinishLevel());
    MiniGameServices& services = MiniGameServices::Current();
    services.SendLevelEvent("GD_Wheel_LastSpin_Completed");
    const std::vector<sdk::Parameters> sent = EventsNamed("GD_Wheel_LastSpin_Completed");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].At("LevelIndex").ToText(), "2");
    EXPECT_EQ(sent[0].At("LevelTag").ToText(), "Aa");

    EXPECT_EQ(services.WheelTurnChance(), 1);
    // Changed while the game runs: the service has to read the table at each call instead of
    // keeping the 1.
    GameConfig::Table().WheelTurnChance = 3;
    EXPECT_EQ(services.WheelTurnChance(), 3);
}

}  // namespace
}  // namespace game
