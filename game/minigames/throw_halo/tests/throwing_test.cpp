/*
 * Plays whole levels through the touch input and checks the rules, the score and the cost of
 * drawing. The Throwing fixture starts one variant by its level name and makes single throws from
 * kGrip, with drags from DragToBless for hits and fixed ones for misses. PlayLevel and PlayUntil
 * leave the playing to the scripted player instead. Game() reads the current instance on each
 * call, which matters when a second chance replaces it.
 */
#include "engine/physics/collider.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/throw_halo/rules/character.h"
#include "game/minigames/throw_halo/rules/parabola_controller.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"
#include "game/minigames/throw_halo/tests/aim.h"
#include "game/minigames/throw_halo/throw_halo.h"
#include "game/testing/play_test.h"

namespace game::throw_halo {

// Defined in player.cpp and declared only here, so the two must be kept alike.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

class Throwing : public PlayTest {
protected:
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {ThrowHalo()}, .Players = Players(), .Level = level});
    }

    static ThrowHaloController& Game() { return *ThrowHaloController::Instance; }
    static int Money() { return LevelManager::Session().Score; }

    /// Throws, and waits for the outcome and for the row to slide.
    void Throw(Vec2 drag)
    {
        const int before = Game().ThrowCounter;
        App().Drag(kGrip, kGrip + drag);
        // A failure leaves only this helper, not the test that called it.
        ASSERT_TRUE(App().RunUntil([&] { return Game().ThrowCounter > before; }, 3));
        App().Run(0.5);
    }
};

TEST_F(Throwing, EachVariantWaitsForThePlayerAndPaysFiftyASoul)
{
    int total = 0;
    for (const auto& [level, souls] : {std::pair{"Ha", 3}, {"Hb", 4}, {"Hc", 4}}) {
        StartLevel(level);
        // Twenty idle seconds must not cost a halo.
        App().Run(20);
        EXPECT_EQ(Game().ThrowCounter, 0) << level;
        EXPECT_TRUE(PlayLevel()) << level;
        // The score carries over from level to level: 150, then 350, then 550. The macro evaluates
        // its arguments once, so the sum grows once a level.
        EXPECT_EQ(GameDataManager::Score(), total += 50 * souls) << level;
    }
}

TEST_F(Throwing, MissesCostTwentyAndTheLastLeadsToOneSecondChance)
{
    StartLevel("Ha");
    Throw(DragToBless(Find<CharacterBehaviour>(), 0));
    // Gives the blessed soul time to leave, so that the next search finds another.
    App().Run(2);
    Throw(DragToBless(*Game().Manager->Node().FindInChildren<CharacterBehaviour>(), 0));
    // No drag at all, then one far to either side. With the two hits these make five throws, which
    // use up the halos while one of the three souls is left.
    for (const Vec2& miss : {Vec2(0), Vec2(-530, 300), Vec2(530, 1200)}) {
        Throw(miss);
    }
    EXPECT_EQ(Money(), 2 * 50 - 3 * 20);
    EXPECT_TRUE(App().RunUntil([] { return Game().IsGameOver; }, 1));

    // The reference turns false once its controller is destroyed. A new instance after that is the
    // second chance, with a fresh count and no result reported yet.
    const engine::Ref firstAttempt(Game());
    ASSERT_TRUE(PlayUntil([&] { return !firstAttempt && ThrowHaloController::Instance; }, Goal::Lose));
    EXPECT_EQ(Game().ThrowCounter, 0);
    EXPECT_TRUE(Results.empty());

    ASSERT_TRUE(PlayUntil([] { return Game().IsGameOver; }, Goal::Lose));
    // The second loss is final.
    EXPECT_FALSE(PlayLevel());
}

TEST_F(Throwing, AFlightThatTouchesNothingIsAMissAndTapsMeanwhileAreIgnored)
{
    StartLevel("Ha");
    // Takes away the water's collider, so that the halo passes through and only the end of its
    // flight can decide the throw.
    Find<engine::BoxCollider>().SetEnabled(false);
    App().Tap(kGrip);
    const engine::Node& end = *Game().ThrowController->EndPoint;
    const engine::Vec3 aimed = end.Position();
    App().Step(10);
    // Still in flight, so the next tap comes too early and must not count as a throw.
    ASSERT_TRUE(Find<ParabolaController>().Animation);
    EXPECT_EQ(end.Position(), aimed) << "the path must not fly with the halo";
    App().Tap(kGrip);
    App().Run(2);
    EXPECT_EQ(Game().ThrowCounter, 1);
    EXPECT_EQ(Game().SuccessThrowCounter, 0);
    // The water is still off, but the miss must not have blocked the next throw.
    Throw(DragToBless(Find<CharacterBehaviour>(), 0));
    EXPECT_EQ(Game().SuccessThrowCounter, 1);
}

TEST_F(Throwing, TheDotsAreGreenOnlyWhileTheyTouchASoul)
{
    StartLevel("Ha");
    const Vec2 onSoul = kGrip + DragToBless(Find<CharacterBehaviour>(), 0);
    TouchFeed::Press(0, kGrip);
    // Goes on and off the soul twice, so that a colour that sticks after the first change is
    // caught.
    for (const Vec2& point : {kGrip, onSoul, kGrip, onSoul}) {
        TouchFeed::Move(0, point);
        App().Step(6);
        EXPECT_EQ(Find<ParabolaController>().IsOnTarget(), point == onSoul);
    }
    TouchFeed::Release(0);
    App().Step(3);
    EXPECT_FALSE(Find<ParabolaController>().IsOnTarget());
}

TEST_F(Throwing, EveryPondLeavesTheRasteriserTimeToSpare)
{
    // Over fifty thousand, the frames overran their time on the software rasteriser.
    constexpr int kMostTriangles = 48'000;
    for (const char* level : {"Ha", "Hb", "Hc"}) {
        StartLevel(level);
        App().Run(1);
        const engine::RenderStats cost = DrawFrame();

        // The lower bound catches a pond that is cheap only because part of it isn't drawn.
        EXPECT_GT(cost.Triangles, kMostTriangles / 2) << level;
        EXPECT_LT(cost.Triangles, kMostTriangles) << level;
    }
}

}  // namespace
}  // namespace game::throw_halo
