/*
 * Tests the sweeping bar alone and then the whole mini-game around it. The first fixture builds a
 * bare bar with short clips and drives it by direct calls, so zone edges and interrupted openings
 * can be checked to the frame. The later fixture starts the real entry with a scripted player,
 * whose goal decides whether its taps hit or miss. Between the two, one test builds the game with
 * no matches at all.
 */
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/manipulator.h"
#include "game/minigames/throw_match/layouts.h"
#include "game/minigames/throw_match/rules/flick_match_bar.h"
#include "game/minigames/throw_match/rules/throw_match_mini_game_manager.h"
#include "game/minigames/throw_match/throw_match.h"
#include "game/testing/play_test.h"

namespace game::throw_match {

// Defined in player.cpp. It has to be declared outside the unnamed namespace, or it would name a
// different function that nothing defines.
ScriptedPlayers Players();

namespace {

constexpr engine::Vec2 kMiddle{540, 960};
// The two lengths differ, and the tests express their waits through them, so a new length needs no
// new waits.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.4f;

/// A bar with the sweep and width it is made with, and opening and closing clips of their own lengths.
class Bar : public testing::Test {
protected:
    Bar()
    {
        engine::Node& canvas = engine::AddCanvas(engine::SceneRoot(), "Canvas", 0).Node();
        engine::Node& node = engine::AddElement(canvas, "Bar");
        node.Add<engine::Animator>()
            .AddState("Shown", engine::Clip())
            .AddState("On_Enable", engine::Clip(kOpenSeconds))
            .AddState("On_Disable", engine::Clip(kCloseSeconds));
        // Wired by hand in place of the scene's builder: indicator, green zone and manager are
        // what these tests need. The step afterwards gives the new components one frame before a
        // test begins.
        bar = node.Add<FlickMatchBar>();
        bar->Indicator = engine::AddElement(node, "Indicator", {});
        bar->GreenBar = engine::AddElement(node, "Green", {.Size = {1, 1}}).Get<engine::RectTransform>();
        bar->Initialize(engine::SceneRoot().AddChild("Game").Add<ThrowMatchMiniGameManager>());
        App.Step();
    }

    float X() const { return bar->Indicator->LocalPosition().x; }

    // Declared before the bar, so the app exists when the constructor's body builds nodes in its
    // scene, and it is destroyed after the reference.
    engine::TestApp App;
    engine::Ref<FlickMatchBar> bar;
};

TEST_F(Bar, JudgesTheZoneBetweenTheScaledEndsOfTheSweepAndDrawsItWider)
{
    bar->Enable(20);
    // The drawn zone is wider than the judged one: 2.5036 against 2 * 1.16 = 2.32. A tap at the
    // very rim of the picture can therefore miss.
    EXPECT_NEAR(bar->GreenBar->Size().x, 2.503598f, 1e-5f);
    EXPECT_EQ(bar->GreenBar->Size().y, 1);
    const float edge = 0.2f * bar->IndicatorRightX;
    EXPECT_NEAR(edge, 1.16f, 1e-6f);
    // Both edges count as hits, and a hundredth beyond either does not.
    const struct {
        float X;
        bool IsInGreen;
    } cases[] = {{0, true},
                 {edge, true},
                 {-edge, true},
                 {edge + 0.01f, false},
                 {-edge - 0.01f, false},
                 {bar->IndicatorRightX, false},
                 {bar->IndicatorLeftX, false}};
    for (const auto& c : cases) {
        // No frame runs between placing and judging, so the sweep can't move the indicator away.
        bar->Indicator->SetLocalPosition({c.X, 0, 0});
        EXPECT_EQ(bar->IsIndicatorInGreen(), c.IsInGreen) << c.X;
    }
}

TEST_F(Bar, OpensAtTheLeftEndThenSweepsThereAndBackEverySecond)
{
    // Starts away from the left end, so the check below proves that Enable itself puts the
    // indicator there.
    bar->Indicator->SetLocalPosition({3, 0, 0});
    bar->Enable(30);
    EXPECT_TRUE(bar->Node().IsActive());
    EXPECT_FLOAT_EQ(X(), bar->IndicatorLeftX);
    // Stops 0.05 short of the opening clip's end; the wait of up to 0.1 further down then
    // straddles that end.
    App.Run(kOpenSeconds - 0.05);
    EXPECT_FALSE(bar->WaitingForInput);
    bar->OnClick();  // ignored while it opens
    EXPECT_TRUE(App.RunUntil([&] { return bar->WaitingForInput; }, 0.1));
    EXPECT_TRUE(bar->IsSweeping());
    App.Run(FlickMatchBar::kHalfSweepSeconds);
    // The sweep is already under way by a frame or so when the wait ends, hence the tolerance of
    // 0.4 on a path of 11.6.
    EXPECT_NEAR(X(), bar->IndicatorRightX, 0.4f);
    App.Run(FlickMatchBar::kHalfSweepSeconds);
    EXPECT_NEAR(X(), bar->IndicatorLeftX, 0.4f);
}

TEST_F(Bar, ShownAgainWhileItClosesItStaysShown)
{
    bar->Enable(30);
    App.Run(kOpenSeconds + 0.1);
    bar->Disable();
    App.Run(kCloseSeconds / 2);
    bar->Enable(24);
    // Twice the closing time, so that a leftover end of the interrupted closing would have come by
    // now and hidden the bar.
    App.Run(kCloseSeconds * 2);
    EXPECT_TRUE(bar->Node().IsActive());
    EXPECT_TRUE(bar->WaitingForInput);
    EXPECT_FLOAT_EQ(bar->CurrentPercentage(), 0.24f);

    // Closed while it opens, it neither sweeps nor takes a tap once hidden.
    bar->Enable(30);
    bar->Disable();
    // Long enough for both clips one after the other, 0.8 in all, so a late end of the opening
    // would show up as well.
    App.Run(kOpenSeconds + kCloseSeconds + 0.1);
    EXPECT_FALSE(bar->Node().IsActive());
    EXPECT_FALSE(bar->WaitingForInput);
}

TEST(EmptyMatchBox, IsRefusedWithOneErrorAndShowsNoBar)
{
    engine::TestApp app;
    engine::Ref<ThrowMatchMiniGameManager> game;
    TryOut([&game](engine::Node& root) -> MiniGameManager& {
        game = static_cast<ThrowMatchMiniGameManager&>(ThrowMatch().Build(root));
        // Emptied after the build but before the callback hands the game over to be started.
        game->BarPercentages.clear();
        return *game;
    });
    app.Run(5);
    // Exactly one over five seconds: the refusal must not repeat every frame.
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(game->FlickMatchBar->Node().IsActive());
    EXPECT_FALSE(game->IsFinished());
}

class Hearth : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {ThrowMatch()}, .Players = Players(), .Level = "Ua"}); }

    ThrowMatchMiniGameManager& Game() { return Find<ThrowMatchMiniGameManager>(); }
    FlickMatchBar& TheBar() { return Find<FlickMatchBar>(); }
    // Static, so that it can be passed by name as the condition to PlayUntil.
    static bool IsOfferUp() { return GameManager::UIManager().ActivePopupType().has_value(); }
};

TEST_F(Hearth, WaitsOutTheIntroAndPaysFiftyHellForAStruckMatch)
{
    // One tap at once and one half a second later, both within the intro; neither may spend a
    // match.
    App().Tap(kMiddle);
    App().Run(0.5);
    App().Tap(kMiddle);
    EXPECT_EQ(Game().CurrentMatchCount(), 0);
    EXPECT_FALSE(TheBar().WaitingForInput);
    // Asserted rather than expected, since the checks that follow mean nothing while the bar isn't
    // waiting.
    ASSERT_TRUE(App().RunUntil([&] { return TheBar().WaitingForInput; }, 5));
    EXPECT_FLOAT_EQ(TheBar().CurrentPercentage(), MatchLayouts().front().BarPercentages.front() / 100.0f);

    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), ThrowMatchMiniGameManager::kReward);
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(Hearth, UntouchedItSweepsOnForAMinute)
{
    App().Run(60);
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(TheBar().WaitingForInput);
    EXPECT_TRUE(TheBar().IsSweeping());
}

TEST_F(Hearth, MissesSpendTheMatchesTheAdvertStartsAgainFromTheFirstAndGivingUpPaysNothing)
{
    const std::vector<int>& zones = MatchLayouts().front().BarPercentages;
    ASSERT_TRUE(PlayUntil(IsOfferUp, Goal::Lose));
    EXPECT_EQ(Game().CurrentMatchCount(), static_cast<int>(zones.size()));
    EXPECT_FALSE(TheBar().Node().IsActive());

    // The player watches the advert: the same mini-game goes on from the first match.
    const engine::Ref first(Game());
    ASSERT_TRUE(PlayUntil([&] { return !IsOfferUp() && TheBar().WaitingForInput; }, Goal::Lose));
    EXPECT_TRUE(first);
    EXPECT_EQ(Game().CurrentMatchCount(), 0);
    EXPECT_FLOAT_EQ(TheBar().CurrentPercentage(), zones.front() / 100.0f);
    EXPECT_TRUE(Results.empty());

    // The second offer is turned down this time, so the level ends as lost and no reward is paid.
    EXPECT_FALSE(PlayLevel(Goal::Lose));
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

}  // namespace
}  // namespace game::throw_match
