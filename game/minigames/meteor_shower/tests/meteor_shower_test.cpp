/*
 * Checks the pay, the guiding hand, the paths, missed taps, losing and continuing by playing
 * levels in the whole game, and the refusal of an empty layout on the mini-game's stage alone. The
 * first fixture starts a level by name, then lets scripted players act or presses chosen meteors
 * itself, and runs the clock to see what follows. The second builds the stage under an inactive
 * root and swaps in its own layout before activating it.
 */
#include "game/minigames/meteor_shower/meteor_shower.h"
#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/pointer.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/meteor_shower/rules/meteor_shower_minigame_manager.h"
#include "game/minigames/meteor_shower/rules/missed_taps.h"
#include "game/minigames/meteor_shower/scene/pieces.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/testing/play_test.h"

namespace game::meteor_shower {

ScriptedPlayers Players();

namespace {

using Manager = MeteorShowerMinigameManager;

class Shower : public PlayTest {
protected:
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {MeteorShower()}, .Players = Players(), .Level = level});
    }

    // Looked up afresh on each call, because continuing after a loss replaces the manager; a kept
    // reference would outlive the old one.
    Manager& Game() { return Find<Manager>(); }
    // A copy of the list, so that a test can hold it and walk through it while it breaks the
    // meteors.
    std::vector<engine::Ref<MeteorShowerMeteors>> Meteors() { return Game().CurrentLevelData()->MeteorList; }
    // The running session's score, apart from GameDataManager::Score, which adds up from level to
    // level.
    static int Money() { return LevelManager::Session().Score; }
    static bool IsOfferUp() { return GameManager::UIManager().ActivePopupType().has_value(); }

    /// A press on the meteor itself, wherever it is and whatever covers it.
    static void Touch(MeteorShowerMeteors& meteor)
    {
        // Calls the handler directly instead of going through the collider, so a press arrives
        // even on a meteor whose hit area is switched off.
        auto& surface = meteor.Node().Get<InputEventHandler>();
        surface.OnPointerDown({});
        surface.OnPointerUp({});
    }
};

TEST_F(Shower, EachVariantIsWonByTouchesAndPaysTenAMeteorOnlyAtTheWin)
{
    int total = 0;
    for (const auto& [level, meteors] : {std::pair{"Oa", 5}, {"Ob", 7}, {"Oc", 9}}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        ASSERT_EQ(std::ssize(Meteors()), meteors);
        std::vector<int> gains;
        Game().Scored.Add(&Game(), [&gains](int amount, FeedbackType /*feedback*/) { gains.push_back(amount); });
        // Stops one meteor short of the win, at 4 of 5 on the first level, to show that nothing
        // has been paid by then.
        ASSERT_TRUE(PlayUntil([&] { return Game().PoppedMeteorCount() == meteors - 1; }));
        EXPECT_TRUE(gains.empty());
        EXPECT_TRUE(PlayLevel());
        EXPECT_EQ(gains, std::vector{10 * meteors});
        // The total carries over between levels: 50, then 120, then 210. EXPECT_EQ evaluates its
        // arguments once, so the addition inside it counts once for each level.
        EXPECT_EQ(GameDataManager::Score(), total += 10 * meteors);
    }
}

TEST_F(Shower, TheHandTapsTheFirstMeteorAsItFliesUntilOneIsBroken)
{
    StartLevel("Oa");
    const engine::Node& hand = *GameManager::UIManager()
                                    .GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI)
                                    ->HandTransform;
    MeteorShowerMeteors& first = *Meteors().front();
    // Both points are read in screen space at the moment of the call, so the same lambda can
    // measure again after the meteor has flown on.
    const auto handToMeteor = [&] {
        const engine::Vec2 meteor(Game().Camera->WorldToScreen(first.Node().Position()));
        return glm::distance(engine::Vec2(hand.Position()), meteor);
    };
    ASSERT_TRUE(App().RunUntil([&] { return hand.IsActive(); }, 1.5));
    const float nearAtFirst = handToMeteor();
    App().Run(4);
    EXPECT_TRUE(hand.IsActive());
    EXPECT_LT(handToMeteor(), nearAtFirst + 60) << "the hand stays with the meteor";

    // The last meteor is broken while the hand points at the first, which shows that any break
    // ends the hint.
    Touch(*Meteors().back());
    App().Run(3);
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(Shower, EachPathRunsFromItsMeteorToItsMarkerUntilTheMeteorBreaks)
{
    StartLevel("Oc");
    App().Run(2);
    for (const auto& meteor : Meteors()) {
        const engine::Vec3 at = meteor->Node().Position();
        const auto lines = meteor->Node().FindAllInChildren<engine::LineRenderer>();
        // The meteor carries the fire's streak as well as the path, so the path is recognised by
        // its ends: the meteor itself and its target.
        const auto path = std::ranges::find_if(lines, [&](const auto& line) {
            return glm::distance(line->GetPosition(0), at) < 0.05f &&
                   glm::distance(line->GetPosition(1), meteor->TargetPosition()) < 1e-3f;
        });
        ASSERT_NE(path, lines.end());
        EXPECT_EQ(meteor->TargetPosition(), meteor->CrashCircle->Position());
        // The clock does not run between the touch and the checks, so the path and the marker have
        // to vanish at once.
        Touch(*meteor);
        EXPECT_FALSE((*path)->Node().IsActive());
        EXPECT_FALSE(meteor->CrashCircle->IsActive());
    }
}

TEST_F(Shower, ATapInTheEmptySkyBreaksNothingButAnswersWithAPuff)
{
    StartLevel("Oa");
    const engine::Node& backstop = Find<MissedTaps>().Backstop->Node();
    // MissedTaps plays its puff on its own node, which is the backstop's, so the puff shows up as
    // one more child there.
    const int before = backstop.ChildCount();
    // The point, 60 in from the edge at half height, must miss every meteor at the start of this
    // level, or the tap would count as a break.
    App().Tap({60, engine::Screen::Size().y / 2});
    EXPECT_EQ(backstop.ChildCount(), before + 1);
    EXPECT_EQ(Game().PoppedMeteorCount(), 0);
}

TEST_F(Shower, TheLastBreakFinishesHalfASecondLaterAndTapsOnABrokenMeteorDoNothing)
{
    StartLevel("Oa");
    const auto meteors = Meteors();
    for (const auto& meteor : meteors) {
        Touch(*meteor);
        // The second press reaches the handler whether or not the burst has switched the collider
        // off. The rules themselves must ignore it, or the count would pass 5.
        Touch(*meteor);
    }
    EXPECT_EQ(Game().PoppedMeteorCount(), 5);
    EXPECT_EQ(Money(), 50);
    // The outcome is settled at once, while IsFinished waits; the checks at 0.4 s and 0.6 s
    // bracket the half second between them.
    EXPECT_TRUE(Game().IsGameFinished());
    App().Run(0.4);
    EXPECT_FALSE(Game().IsFinished());
    App().Run(0.2);
    EXPECT_TRUE(Game().IsFinished());
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 50);
}

TEST_F(Shower, ALandingLosesOnceTheRestFlyOnAndBreakingThemThenPaysNothing)
{
    StartLevel("Oa");
    const auto meteors = Meteors();
    MeteorShowerMeteors& first = *meteors.front();
    // IsPopped turns true for a meteor that lands as well as for one that is broken.
    // PoppedMeteorCount counts only those broken in play, and so stays at 0 below.
    ASSERT_TRUE(App().RunUntil([&] { return first.IsPopped(); }, 10));
    EXPECT_TRUE(Game().IsGameFinished());
    EXPECT_NEAR(glm::distance(first.Node().Position(), first.TargetPosition()), 0, 1e-3f);

    const engine::Vec3 flying = meteors.back()->Node().Position();
    App().Run(0.5);
    EXPECT_NE(meteors.back()->Node().Position(), flying) << "meteors fly on after a loss";
    EXPECT_TRUE(IsOfferUp());
    // Starts at 1 because the first meteor has already landed.
    for (std::size_t i = 1; i < meteors.size(); ++i) {
        Touch(*meteors[i]);
    }
    EXPECT_EQ(Game().PoppedMeteorCount(), 0);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Game().IsFinished());
}

TEST_F(Shower, ALossIsContinuedThroughTheAdvertWithFreshMeteorsThenGivenUp)
{
    StartLevel("Oa");
    ASSERT_TRUE(PlayUntil([&] { return Game().IsGameFinished(); }, Goal::Lose));
    // This Ref turns false once the manager that it points to is destroyed, which is how the test
    // knows that the first attempt has given way to a new one.
    const engine::Ref firstAttempt(Game());
    ASSERT_TRUE(PlayUntil([&] { return !firstAttempt; }, Goal::Lose));
    EXPECT_FALSE(Game().IsGameFinished());
    // No result is recorded for the first loss, since the level carries on; only the second loss
    // ends it.
    EXPECT_TRUE(Results.empty());
    for (const auto& meteor : Meteors()) {
        EXPECT_FALSE(meteor->IsPopped());
    }

    ASSERT_TRUE(PlayUntil([&] { return Game().IsGameFinished(); }, Goal::Lose));
    EXPECT_FALSE(PlayLevel(Goal::Lose));
    EXPECT_EQ(GameDataManager::Score(), 0);
}

/// The mini-game alone, with no game round it, on a variant of its own.
class Variant : public testing::Test {
protected:
    Manager& Build(const ShowerLayout& layout)
    {
        engine::Node& root = engine::SceneRoot().AddChild("MeteorShower").SetActive(false);
        // The cast holds because BuildStage adds exactly this type of manager and returns it as
        // its base.
        auto& manager = static_cast<Manager&>(MeteorShower().Build(root));
        // Replaces the stock variants with a single one. The layout is copied into the builder
        // because the caller passes a temporary, which is gone before the level is built.
        manager.AllLevels = {[layout, stage = ShowerStage{manager.Camera, manager.Family}](engine::Node& level)
                                 -> MeteorShowerLevelData& { return BuildShower(level, layout, stage); }};
        return manager;
    }

    engine::TestApp App;
};

TEST_F(Variant, WithoutMeteorsIsRefusedWithOneError)
{
    // The single meteor is the control: it goes through the same steps, logs no error and ends the
    // game by landing.
    for (const std::size_t meteors : {0, 1}) {
        SCOPED_TRACE(meteors);
        const int errorsBefore = App.Logs.Count(engine::LogType::Error);
        Manager& manager = Build(ShowerLayout(meteors, ShowerLayouts().front().front()));
        manager.ActivateMiniGame(0);
        EXPECT_EQ(App.Logs.Count(engine::LogType::Error) - errorsBefore, meteors == 0 ? 1 : 0);
        // One second past the crash time, so that a lone, untouched meteor has landed and the game
        // is lost.
        App.Run(ShowerLayouts().front().front().CrashTime + 1);
        EXPECT_EQ(manager.IsGameFinished(), meteors > 0);
        manager.Node().Destroy();
        App.Step();
    }
}

}  // namespace
}  // namespace game::meteor_shower
