/*
 * Checks the stealth yard's rules in two ways. The Stealth tests run the whole game, either
 * through the scripted player or by feeding touches and putting the thief where a rule applies;
 * the StealthPatrol tests build a bare level and add guards by hand. Touches and moved bodies take
 * effect as the app steps, so each check follows a step or a run. Timings are in seconds of the
 * app's run.
 */
#include <gtest/gtest.h>

#include "engine/testing/log_capture.h"
#include "engine/testing/test_app.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/stealth_master/scene/pieces.h"
#include "game/minigames/stealth_master/stealth_master.h"
#include "game/testing/play_test.h"

namespace game::stealth_master {

// Defined beside these tests in player.cpp and declared here by hand, so the two signatures must
// be kept alike.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kGrip{540, 700};
constexpr TouchFeed::Finger kFinger = 0;

class Stealth : public PlayTest {
protected:
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {EscapeMaster()}, .Players = Players(), .Level = level});
    }

    // These look the manager up on every call, because a restart replaces it and a reference kept
    // from before would point at the old attempt. They need a running level, as nothing here
    // checks for null.
    static StealthMasterMiniGameManager& Game() { return *StealthMasterMiniGameManager::Instance; }
    static StealthLevelManager& Yard() { return Game().CurrentLevel(); }
    static StealthPlayerBehaviour& Thief() { return *Yard().ThiefMovementController; }
    static StealthPoliceBehaviour& Guard(int index) { return *Yard().Polices.at(index); }
    static bool IsCaught() { return Yard().ThiefBehaviour->Busted; }
    // Any popup counts, not just the offer of a second go.
    static bool IsOfferUp() { return GameManager::UIManager().ActivePopupType().has_value(); }

    /// A press and a lift where he stands.
    void TurnToStone()
    {
        TouchFeed::Press(kFinger, kGrip);
        // The step between press and lift lets the game see the finger down before it is gone.
        App().Step();
        TouchFeed::Release(kFinger);
        App().Step();
    }

    /// Puts a thief who is not walking somewhere else at once, as a body that goes where it is put.
    void PutThief(Vec3 place)
    {
        Thief().Node().SetPosition(place);
        App().Step(2);
    }

    static Vec3 InFrontOf(const StealthPoliceBehaviour& guard, float distance)
    {
        return guard.Node().Position() + guard.Node().Forward() * distance;
    }
};

// The scores carry over from level to level, so the expected sums grow too: hell money ends at
// 300. The heaven sum matches only if the scripted thief gathers every coin before he leaves.
TEST_F(Stealth, EveryVariantPaysEachCoinInHeavenMoneyAndTheEscapeInHellMoney)
{
    int heaven = 0;
    int hell = 0;
    for (const auto& [level, variant] : {std::pair("ADa", 0), {"ADb", 1}, {"ADc", 2}}) {
        StartLevel(level);
        EXPECT_TRUE(PlayLevel()) << level;
        heaven += 100 * static_cast<int>(YardLayouts().at(variant).Coins.size());
        hell += 100;
        EXPECT_EQ(GameDataManager::Score(), heaven) << level;
        EXPECT_EQ(GameDataManager::SecondaryScore(), hell) << level;
    }
}

TEST_F(Stealth, TheStickWalksTheThiefAndLettingGoTurnsHimToStone)
{
    StartLevel("ADa");
    EXPECT_EQ(Thief().Mode(), PlayerMode::Idle);
    const Vec3 start = Thief().Node().Position();

    // Only a drag steers: a finger held still leaves him standing.
    TouchFeed::Press(kFinger, kGrip);
    App().Run(0.3);
    EXPECT_EQ(Thief().Mode(), PlayerMode::Normal);
    EXPECT_NEAR(glm::distance(Thief().Node().Position(), start), 0, 1e-3f);

    // However little the stick is pushed, he walks at his one speed.
    TouchFeed::Move(kFinger, kGrip + Vec2(20, 0));
    // At the scripted player's assumed speed of 4 he would cover 1.2 units in this time, so 0.9
    // leaves room for a slow start.
    App().Run(0.3);
    const Vec3 walked = Thief().Node().Position() - start;
    EXPECT_GT(walked.x, 0.9f);
    EXPECT_NEAR(walked.z, 0, 0.02f);

    TouchFeed::Release(kFinger);
    App().Step(2);
    EXPECT_EQ(Thief().Mode(), PlayerMode::Stone);
    const Vec3 stone = Thief().Node().Position();
    App().Run(0.3);
    EXPECT_NEAR(glm::distance(Thief().Node().Position(), stone), 0, 1e-3f);
}

TEST_F(Stealth, AStoneIsNeverCaughtAndWalkingOnInsideARadarIsSafeUntilItMeetsHimAnew)
{
    StartLevel("ADa");
    StealthPoliceBehaviour& guard = Guard(0);
    ASSERT_TRUE(App().RunUntil([&] { return guard.IsRadarActive(); }, 3));
    // He must be stone before he is put in the radar, or the meeting itself would catch him.
    TurnToStone();
    PutThief(InFrontOf(guard, 1));
    App().Run(0.2);
    EXPECT_FALSE(IsCaught());

    // It meets him anew when it comes back on over him.
    TouchFeed::Press(kFinger, kGrip);
    App().Step(3);
    EXPECT_EQ(Thief().Mode(), PlayerMode::Normal);
    EXPECT_FALSE(IsCaught());
    // Switching the collider off and on ends the overlap and starts a new one, in place of waiting
    // for the guard to sweep round again.
    guard.RadarCollider->SetEnabled(false);
    App().Step(2);
    guard.RadarCollider->SetEnabled(true);
    App().Step(2);
    EXPECT_TRUE(IsCaught());
    EXPECT_TRUE(guard.HasCaughtThief());
    TouchFeed::Release(kFinger);
    App().Step();
    // Lifting the finger would make a free thief stone, but a caught one stays caught.
    EXPECT_EQ(Thief().Mode(), PlayerMode::Busted);
}

TEST_F(Stealth, AGuardWhoWalksIntoAStoneGoesBackOnceAWalk)
{
    StartLevel("ADa");
    StealthPoliceBehaviour& guard = Guard(0);
    ASSERT_TRUE(App().RunUntil([&] { return guard.IsRadarActive(); }, 3));
    const int direction = guard.Direction;
    const int goingTo = guard.CurrentIndex;
    TurnToStone();
    PutThief(InFrontOf(guard, 0.4f));
    EXPECT_EQ(guard.Direction, -direction);
    // Turning back sends him to the point before the one he was making for: bound for 1 with
    // direction 1, he now heads for 0.
    EXPECT_EQ(guard.CurrentIndex, goingTo - direction);

    ASSERT_TRUE(App().RunUntil([&] { return guard.IsRadarActive(); }, 3));
    PutThief(InFrontOf(guard, 0.4f));
    // A second flip would have brought back the first direction, so this shows that the later bump
    // on the same walk is passed over.
    EXPECT_EQ(guard.Direction, -direction);
    EXPECT_FALSE(IsCaught());
}

TEST_F(Stealth, TheDoorOpensOnlyForTheKeyAndPaysOnce)
{
    StartLevel("ADa");
    // As stone he can be moved about the yard without a guard's radar ending the test.
    TurnToStone();
    const engine::Node& threshold = *Yard().Node().Find("Threshold");
    PutThief(threshold.Position());
    EXPECT_FALSE(Yard().ThiefBehaviour->Completed);

    // Dropping the height puts him on the floor beneath the key.
    PutThief(Yard().KeyCollider->Node().Position() * Vec3(1, 0, 1));
    EXPECT_TRUE(Yard().ThiefBehaviour->HaveKey());
    EXPECT_FALSE(Yard().KeyCollider->IsEnabled());

    PutThief(threshold.Position());
    EXPECT_TRUE(Yard().ThiefBehaviour->Completed);
    EXPECT_TRUE(Thief().InputDisabled);
    EXPECT_TRUE(PlayLevel());
    // He has stood on the threshold since the door opened, yet the escape is paid a single time.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 100);
}

TEST_F(Stealth, ACaughtThiefIsOfferedASecondGoThatStartsTheYardAfresh)
{
    StartLevel("ADa");
    ASSERT_TRUE(PlayUntil(IsCaught, Goal::Lose));
    // Together these two waits place the offer between 1.9 and 2.1 seconds after the catch.
    EXPECT_FALSE(App().RunUntil(IsOfferUp, 1.9));
    EXPECT_TRUE(App().RunUntil(IsOfferUp, 0.2));

    // This reference turns null when the first attempt's manager is destroyed, which is how the
    // wait below knows that a new attempt has begun.
    const engine::Ref firstAttempt(Game());
    ASSERT_TRUE(PlayUntil([&] { return !firstAttempt && StealthMasterMiniGameManager::Instance; }, Goal::Lose));
    EXPECT_EQ(Thief().Mode(), PlayerMode::Idle);
    // Taking the second go is not a result; the level ends only with the loss that follows.
    EXPECT_TRUE(Results.empty());
    EXPECT_FALSE(PlayLevel(Goal::Lose));
}

TEST_F(Stealth, TheOfferAfterACatchEndsWithTheAttemptThatWasCaught)
{
    StartLevel("ADa");
    ASSERT_TRUE(PlayUntil(IsCaught, Goal::Lose));
    const engine::Ref caught(Game());
    caught->RestartMiniGame();
    ASSERT_TRUE(App().RunUntil([&] { return !caught && StealthMasterMiniGameManager::Instance; }, 1));
    // The wait outlasts the offer's delay of about two seconds, so a timer left over from the
    // caught attempt would show itself.
    EXPECT_FALSE(App().RunUntil(IsOfferUp, 2.5));
    EXPECT_EQ(Thief().Mode(), PlayerMode::Idle);
}

TEST(StealthPatrol, BeatsThatCannotBeWalkedAreMendedAndLogged)
{
    struct Case {
        Patrol Beat;
        /// The point that he starts on.
        int Index;
        bool Walks;
    };
    // A lone point gives nowhere to walk. Start 5 of two points must become 1 and start -3 must
    // become 0, while directions 2 and -4 must come down to a single step.
    const Case cases[] = {
        {{.Points = {{0, 0}}}, 0, false},
        {{.Points = {{0, 0}, {2, 0}}, .StartIndex = 5, .Direction = 2}, 1, true},
        {{.Points = {{0, 0}, {2, 0}, {4, 0}}, .StartIndex = -3, .Direction = -4}, 0, true},
    };
    engine::TestApp app;
    engine::LogCapture logs;
    engine::Node& level = engine::SceneRoot().AddChild("Level");
    for (const Case& mended : cases) {
        StealthPoliceBehaviour& guard = AddGuard(level, mended.Beat, 0);
        guard.Initialize();
        const Vec3 start = guard.Node().Position();
        EXPECT_EQ(start, OnFloor(mended.Beat.Points.at(mended.Index)));
        app.Run(3);
        // Only the size is checked, since he may have turned round at an end of his beat by now.
        EXPECT_EQ(std::abs(guard.Direction), 1);
        EXPECT_EQ(glm::distance(guard.Node().Position(), start) > 0.5f, mended.Walks);
    }
    // The count covers all three beats together, so a change in what is logged for one of them
    // changes this total.
    EXPECT_EQ(logs.Count(engine::LogType::Warning, "Guard"), 4);
}

TEST(StealthPatrol, ARadarIsHarmlessUntilItsGuardFirstReallyTurns)
{
    engine::TestApp app;
    engine::Node& level = engine::SceneRoot().AddChild("Level");
    auto& stick = level.AddChild("Stick").Add<StealthMasterInputManager>();
    // The thief stands on the guard's beat, 1.2 ahead of where he starts, so the radar has
    // somebody to catch if it is live too soon.
    StealthPlayerThiefBehaviour& thief = AddThief(level, {0, 1.2f}, stick);
    thief.Movement->Initialize();
    // Facing his next point already, he walks off without turning.
    StealthPoliceBehaviour& guard = AddGuard(level, {.Points = {{0, 0}, {0, 3}}}, 0);
    // Zero angles face along z, straight at the point (0, 3). This has to be set before Initialize
    // for him to begin without a turn.
    guard.Node().SetEuler(Vec3(0));
    guard.Initialize();

    app.Run(1);
    EXPECT_TRUE(guard.RadarCollider->IsEnabled());
    EXPECT_FALSE(guard.IsRadarActive());
    EXPECT_FALSE(guard.HasCaughtThief());
    // At the far end of the beat he has to turn back, and that first turn makes the radar count.
    EXPECT_TRUE(app.RunUntil([&] { return guard.IsRadarActive(); }, 5));
}

}  // namespace
}  // namespace game::stealth_master
