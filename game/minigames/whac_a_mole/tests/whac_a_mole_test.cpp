/*
 * Checks the hammer, the counting, the monsters' rise and fall, and the pay. WhacAMoleTest starts
 * a whole level by name, "AFa" for heaven's board and "AGa" for hell's, then moves time on by hand
 * between taps and checks. Some tests tap the screen and so go through the hammer; others knock on
 * a hole directly. Board needs no level: it builds a bare hole manager to try out small numbers of
 * holes.
 */
#include "game/minigames/whac_a_mole/whac_a_mole.h"
#include "engine/testing/gestures.h"
#include "engine/testing/test_app.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/whac_a_mole/rules/hammer_controller.h"
#include "game/minigames/whac_a_mole/rules/whac_a_mole_manager.h"
#include "game/testing/play_test.h"

namespace game::whac_a_mole {

ScriptedPlayers Players();

namespace {

/// Long enough for a slam to land and to be put away.
constexpr double kSlamSeconds = 0.35;
/// A monster that has risen is down again by then.
constexpr float kLongestPeek = 1.6f;

class WhacAMoleTest : public PlayTest {
protected:
    void StartAt(const std::string& level)
    {
        Start({.MiniGames = {WhacAMole(), WhacAMoleHell()}, .Players = Players(), .Level = level});
    }

    WhacAMoleManager& Manager() { return Find<WhacAMoleManager>(); }
    MonsterHole& Hole(std::size_t index) { return *Manager().HoleManager->Holes.at(index); }
    std::size_t HoleCount() { return Manager().HoleManager->Holes.size(); }
    // The holes of a board share one hammer, so the first hole's will do for all.
    HammerController& Hammer() { return *Hole(0).Controller; }
    /// Waits, if need be, for a monster in front of the hole to go down.
    void TapHole(std::size_t index)
    {
        std::optional<engine::Vec2> point;
        // The aim is taken anew each time the condition is tried, for up to 3 seconds, and the
        // last one found is the point tapped.
        App().RunUntil([&] { return (point = engine::gestures::AimAt(Hole(index).Node())).has_value(); }, 3);
        // A fatal assertion leaves only this helper: the tap is skipped, but the calling test runs
        // on.
        ASSERT_TRUE(point.has_value()) << "hole " << index << " cannot be reached";
        App().Tap(*point);
    }

    /// Knocks on a hole as the hammer would, once it is ready to count again.
    void Knock(std::size_t index)
    {
        // The wait comes before the knock, so a caller can check the result at once and can knock
        // on the same hole again and again.
        App().Run(MonsterHole::kHitSeconds + 0.05);
        Hole(index).PlayAnimation(HoleAnimation::Hit);
    }
};

TEST_F(WhacAMoleTest, TheHammerTakesOneTapAtATimeAndComesBackForTheNext)
{
    StartAt("AFa");
    TapHole(0);
    TapHole(1);
    // The hammer lands 0.075 seconds into its slam and rests until 0.17, so by now the first knock
    // has registered. The second tap came while the hammer was still busy and must be lost, not
    // kept for later.
    App().Run(0.15);
    EXPECT_EQ(Manager().Score, 1);
    EXPECT_EQ(Manager().ScoreText->Text, "1/10");
    EXPECT_TRUE(Hole(0).IsHit);
    EXPECT_FALSE(Hole(1).IsHit);

    // The slam's own last event puts the hammer away; without it no second slam could ever come.
    App().Run(kSlamSeconds);
    EXPECT_FALSE(Hammer().Node().IsActive());
    TapHole(1);
    App().Run(0.15);
    EXPECT_EQ(Manager().Score, 2);
    // Two hits of the ten needed fill a fifth of the bar.
    EXPECT_FLOAT_EQ(Manager().Bar->FillAmount, 0.2f);
}

TEST_F(WhacAMoleTest, EveryHoleIsInTheHammersReachAndNoNeighbourIs)
{
    for (const char* level : {"AFa", "AGa"}) {
        SCOPED_TRACE(level);
        StartAt(level);
        for (std::size_t target = 0; target < HoleCount(); ++target) {
            TapHole(target);
            App().Run(0.15);
            for (std::size_t hole = 0; hole < HoleCount(); ++hole) {
                // Checks both ways: the target must be hit and no other hole may be. At least 0.35
                // + 0.15 seconds pass between one target's check and the next, and the previous
                // hole must have cleared its IsHit by then.
                EXPECT_EQ(Hole(hole).IsHit, hole == target) << "hole " << hole << " under a slam on " << target;
            }
            App().Run(kSlamSeconds);
        }
        // This holds only for boards with no more holes than kHitsToWin, since later hits add
        // nothing.
        EXPECT_EQ(Manager().Score, static_cast<int>(HoleCount()));
    }
}

TEST_F(WhacAMoleTest, AHoleKnockedTwiceBeforeItRecoversCountsOnce)
{
    StartAt("AFa");
    Hole(2).PlayAnimation(HoleAnimation::Hit);
    // No time passes between the two knocks, so the second finds the hole still recovering.
    Hole(2).PlayAnimation(HoleAnimation::Hit);
    EXPECT_EQ(Manager().Score, 1);
    EXPECT_EQ(Hole(2).Animator->StateName(), "Hole_Hit");
    Knock(2);
    EXPECT_EQ(Manager().Score, 2);
}

TEST_F(WhacAMoleTest, MonstersRiseFromEveryHoleAndGoBackDownByThemselves)
{
    StartAt("AGa");
    std::vector<bool> hasRisen(HoleCount(), false);
    // Thirty seconds in steps of a sixtieth, looking at every hole after each step, so that a
    // short peek is not missed.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        App().Run(1.0 / 60);
        for (std::size_t hole = 0; hole < HoleCount(); ++hole) {
            const engine::Animator& animator = *Hole(hole).Animator;
            if (animator.StateName() == "Open") {
                hasRisen[hole] = true;
                ASSERT_LT(animator.StateTime(), kLongestPeek) << "hole " << hole;
            }
        }
    }
    EXPECT_EQ(hasRisen, std::vector<bool>(HoleCount(), true));
    // Half a minute without a single hit must not end the level either way.
    EXPECT_TRUE(Results.empty());
}

TEST_F(WhacAMoleTest, TheTenthHitPaysTheWinAndTheHitsAfterItCountForNothing)
{
    StartAt("AFa");
    for (int hit = 0; hit < WhacAMoleManager::kHitsToWin; ++hit) {
        Knock(static_cast<std::size_t>(hit) % HoleCount());
    }
    // The session holds the pay as soon as the tenth hit lands; the saved score is checked only
    // once the result is in.
    EXPECT_EQ(LevelManager::Session().Score, 110);
    EXPECT_FALSE(Hole(0).IsInteractable());

    // Hits before the level closes neither count nor show.
    Knock(0);
    // Knock waited out the hole's recovery, so it is the win, and not a hole still recovering,
    // that keeps the count at ten.
    EXPECT_EQ(Manager().Score, WhacAMoleManager::kHitsToWin);
    EXPECT_EQ(Manager().ScoreText->Text, "10/10");
    EXPECT_TRUE(Results.empty());
    ASSERT_TRUE(App().RunUntil([this] { return !Results.empty(); }, 1));
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_EQ(GameDataManager::Score(), 110);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

TEST_F(WhacAMoleTest, TheHellTwinPaysHellMoney)
{
    StartAt("AGa");
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 0);
    // The same 110 as heaven pays, but all of it in the secondary score.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 110);
}

/// A board with these many holes, each an animator that only opens.
class Board : public testing::Test {
protected:
    MonsterHoleManager& Build(int holeCount)
    {
        auto& manager = engine::SceneRoot().AddChild("Holes").Add<MonsterHoleManager>();
        for (int i = 0; i < holeCount; ++i) {
            engine::Node& node = manager.Node().AddChild("Hole");
            auto& hole = node.Add<MonsterHole>();
            hole.Animator = node.Add<engine::Animator>();
            // Open lasts half a second and falls back to Hidden by itself, so a hole can be opened
            // again.
            hole.Animator->AddState("Hidden", engine::Clip()).AddTriggeredState("Open", engine::Clip(0.5f), "Hidden");
            manager.Holes.emplace_back(hole);
        }
        App.Step();
        return manager;
    }

    engine::TestApp App;
};

TEST_F(Board, NeedsTwoHolesAndRefusesFewerWithOneError)
{
    // None and one lie below the least number and must be refused; two is the first that must
    // work.
    for (const int holes : {0, 1, 2}) {
        SCOPED_TRACE(holes);
        // The log is shared by the three rounds, so each counts only the errors added since its
        // start.
        const int errorsBefore = App.Logs.Count(engine::LogType::Error);
        MonsterHoleManager& manager = Build(holes);
        manager.OnInstaller();
        bool hasOpened = false;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            App.Step();
            for (const engine::Ref<MonsterHole>& hole : manager.Holes) {
                hasOpened = hasOpened || hole->Animator->StateName() == "Open";
            }
        }
        const bool isRefused = holes < MonsterHoleManager::kLeastHoles;
        // Exactly one error after all 240 frames, so a refusal must not be logged again on every
        // frame.
        EXPECT_EQ(App.Logs.Count(engine::LogType::Error) - errorsBefore, isRefused ? 1 : 0);
        EXPECT_EQ(hasOpened, !isRefused);
        // The rounds share one app, so this board goes before the next is built and only one
        // manager is at work at a time.
        manager.Node().Destroy();
    }
}

}  // namespace
}  // namespace game::whac_a_mole
