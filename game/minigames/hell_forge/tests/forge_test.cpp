/*
 * Plays the forge through scripted touches and checks the pour, the fill, the finish and the
 * reward. The fixture starts level Va before each test, and its helpers look up the manager, the
 * pot and the checker at every call, so they still fit after Begin has started another level. Push
 * moves the pot by shares of the stick's throw, and OverTheMould works out the share that brings
 * the lava above the mould.
 */
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/hell_forge/hell_forge.h"
#include "game/minigames/hell_forge/rules/hell_forge_minigame_manager.h"
#include "game/minigames/hell_forge/rules/lava_pot_controller.h"
#include "game/testing/play_test.h"

namespace game::hell_forge {

// Declared outside the unnamed namespace, where it would name a different function with internal
// linkage.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kGrip{540, 900};
// A ratio of 1 in Push moves the finger by this much, 360.
constexpr float kRadius = 1080.0f / 3;
constexpr float kTolerance = 0.01f;

class Forge : public PlayTest {
protected:
    void SetUp() override { Begin("Va"); }
    void Begin(const std::string& level) { Start({.MiniGames = {HellForge()}, .Players = Players(), .Level = level}); }

    HellForgeMinigameManager& Manager() { return Find<HellForgeMinigameManager>(); }
    LavaPotController& Pot() { return Find<LavaPotController>(); }
    ForgeChecker& Checker() { return *Manager().Checker; }

    /// Presses, and pushes the stick so far from where it was left; the finger stays down.
    void Push(Vec2 ratio)
    {
        // The press gets a step of its own, so that the move comes in a later frame than the touch
        // it belongs to.
        TouchFeed::Press(0, kGrip);
        App().Step();
        TouchFeed::Move(0, kGrip + ratio * kRadius);
        App().Step();
    }

    /// The push that brings the spout of a tilted pot over the mould, from the pot's place at the start.
    Vec2 OverTheMould()
    {
        const Vec3 mould = Manager().Level().Find("Mould")->Position();
        const float tilt = LavaPotController::kPourTilt;
        const Vec3 spout = Pot().Checker->Spout->LocalPosition();
        // Turns the spout's place about the pot's origin, as the tilt will. At 45 degrees a spout
        // at (-0.66, -0.66) gives -0.467 + 0.467 = 0, straight under the pot.
        const float spoutX = spout.x * engine::CosDegrees(tilt) - spout.y * engine::SinDegrees(tilt);
        // Reads where the pot is now, so the result fits a push from the start and has to be
        // worked out before the first one.
        const Vec3 start = Pot().Node().Position();
        // Shares of the way to the bound: a target 0.37 to the right with 1.85 to go needs a push
        // of 0.2. The tilt turns about z, so depth needs no correction.
        return {(mould.x - spoutX - start.x) / (Pot().MaxX - start.x), (mould.z - start.z) / (Pot().MaxZ - start.z)};
    }
};

TEST_F(Forge, WaitsUntouchedThenPaysFiftyHellOnceForAFullMould)
{
    // Half a minute without a touch must not end the level, switch on either animator or add to
    // the count.
    App().Run(30);
    EXPECT_TRUE(Results.empty());
    EXPECT_FALSE(Checker().Animator->IsEnabled());
    EXPECT_FALSE(Manager().Camera->Node().Get<engine::Animator>().IsEnabled());
    EXPECT_FLOAT_EQ(Checker().Time, 0);

    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), ForgeAnimationTriggerEvent::kReward);
}

TEST_F(Forge, OnlyPouringOverTheMouldCountsAndPoursAddUp)
{
    const Vec2 over = OverTheMould();
    // The far left corner of the pot's reach, off the mould: the lava flows there but must not
    // count.
    Push({-1, 1});
    App().Run(1.5);
    EXPECT_TRUE(Pot().IsPouring());
    EXPECT_FLOAT_EQ(Checker().Time, 0);
    TouchFeed::Release(0);
    App().Run(1);

    // The stick goes on from where it was left.
    Vec2 left{-1, 1};
    for (int pour = 1; pour <= 2; ++pour) {
        // Push takes a difference. The first goes from {-1, 1} to the mould; the second is zero,
        // so the pot pours again from the same place.
        Push(over - left);
        left = over;
        App().Run(1.35);
        TouchFeed::Release(0);
        App().Run(0.5);
        SCOPED_TRACE(pour);
        // The tilt takes its share of the 1.35 seconds before any lava counts, and the second pass
        // expects the sum of both pours.
        EXPECT_NEAR(Checker().Time, pour * (1.35 - LavaPotController::kTiltSeconds), 0.1);
        EXPECT_FALSE(Pot().IsPouring());
    }
}

TEST_F(Forge, AFingerLiftedBeforeTheTiltNeverStartsTheStream)
{
    Push(OverTheMould());
    App().Run(0.2);
    TouchFeed::Release(0);
    App().Run(1);
    EXPECT_FALSE(Pot().IsPouring());
    // A tilt that was broken off must leave nothing behind: indicator and collider off, and the
    // pot upright.
    EXPECT_FALSE(Pot().Indicator->IsActive());
    EXPECT_FALSE(Checker().Collider->IsEnabled());
    EXPECT_FLOAT_EQ(Checker().Time, 0);
    EXPECT_NEAR(Pot().Node().Euler().z, 0, kTolerance);
}

TEST_F(Forge, AFullPushReachesTheBoundExactly)
{
    TouchFeed::Press(0, kGrip);
    App().Step();
    // Three times the full throw, so the pot has to be held at MaxX and not run past it.
    TouchFeed::Move(0, kGrip + Vec2(3 * kRadius, 0));
    App().Run(1);
    EXPECT_NEAR(Pot().Node().Position().x, Pot().MaxX, kTolerance);
    EXPECT_NEAR(Pot().Node().Position().z, (Pot().MinZ + Pot().MaxZ) / 2, kTolerance);
}

TEST_F(Forge, AFullMouldForgesAtOnceWithTheFingerUpOrTwoSecondsOnWithItDown)
{
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld);
        Begin("Va");
        // Set after Begin, so that it reaches the manager of the level just started, and short
        // enough for the mould to fill within the 3 seconds allowed below.
        Manager().Timer = 0.5f;
        Push(OverTheMould());
        ASSERT_TRUE(App().RunUntil([&] { return Checker().ForgeDone; }, 3));
        if (!isHeld) {
            TouchFeed::Release(0);
            App().Step(2);
            EXPECT_TRUE(Pot().IsGameFinished());
            continue;
        }
        // This run and the 0.2 after it bracket the two seconds: still pouring at 1.9, finished by
        // 2.1.
        App().Run(1.9);
        EXPECT_FALSE(Pot().IsGameFinished());
        EXPECT_TRUE(Pot().IsPouring());
        App().Run(0.2);
        EXPECT_TRUE(Pot().IsGameFinished());

        // The stick is no longer heard: the pot rights itself and glides away.
        TouchFeed::Move(0, kGrip - Vec2(kRadius, kRadius));
        App().Run(1.5);
        EXPECT_LT(glm::distance(Pot().Node().Position(), Pot().FinishGamePosition()), kTolerance);
        EXPECT_NEAR(Pot().Node().Euler().z, 0, kTolerance);
        EXPECT_FALSE(Pot().IsPouring());
        TouchFeed::Release(0);
        EXPECT_TRUE(PlayLevel());
        EXPECT_EQ(Results.back(), true);
    }
}

TEST_F(Forge, ASecondFinishEventPaysNothingMore)
{
    auto& events = Manager().Level().Get<ForgeAnimationTriggerEvent>();
    // Called directly, without waiting for the clip, so the second call meets a level that is
    // already finished.
    events.FinishGame();
    events.FinishGame();
    App().Run(1);
    ASSERT_EQ(Results.size(), 1U);
    EXPECT_EQ(GameDataManager::SecondaryScore(), ForgeAnimationTriggerEvent::kReward);
}

TEST_F(Forge, TheSecondVariantHasTheShorterFillAndASlidingMould)
{
    Begin("Vb");
    EXPECT_FLOAT_EQ(Manager().Timer, HellForgeMinigameManager::kSecondTimer);
    // Kept as a value from before time runs, to measure how far the mould has slid a second later.
    const Vec3 before = Manager().Level().Find("Mould")->Position();
    App().Run(1);
    EXPECT_GT(glm::distance(Manager().Level().Find("Mould")->Position(), before), 0.1f);
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), ForgeAnimationTriggerEvent::kReward);
}

}  // namespace
}  // namespace game::hell_forge
