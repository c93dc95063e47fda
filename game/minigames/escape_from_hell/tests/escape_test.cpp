/*
 * Plays the mini-game through the app with real taps and scripted players. The tests cover a win
 * on each variant, hurried hops with the flames made harmless, and a loss followed by a second
 * chance. Their waiting times lean on the manager's delays and the thief's hop time, so a change
 * to those has to be followed here.
 */
#include "engine/physics/collider.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/escape_from_hell/escape_from_hell.h"
#include "game/minigames/escape_from_hell/rules/escape_manager.h"
#include "game/testing/play_test.h"

namespace game::escape_from_hell {

ScriptedPlayers Players();

namespace {

constexpr engine::Vec2 kMiddle{540, 960};

class Escape : public PlayTest {
protected:
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {EscapeFromHell()}, .Players = Players(), .Level = level});
    }

    static EscapeFromHellMiniGameManager& Game() { return *EscapeFromHellMiniGameManager::Instance; }
    static ThiefBehaviour& Thief() { return *Game().CurrentLevel().Thief; }
    static bool IsOfferUp() { return GameManager::UIManager().ActivePopupType().has_value(); }
};

TEST_F(Escape, EachVariantWaitsForThePlayerAndPaysAHundred)
{
    int total = 0;
    for (const char* level : {"Ma", "Mb"}) {
        StartLevel(level);
        // Twenty seconds without a tap must neither win nor burn him: the starting rock has no
        // flame.
        EXPECT_FALSE(App().RunUntil([] { return Thief().GameCompleted; }, 20)) << level;
        EXPECT_TRUE(PlayLevel()) << level;
        // The score carries over between the levels, so 100 is expected after the first and 200
        // after the second.
        EXPECT_EQ(GameDataManager::SecondaryScore(), total += 100) << level;
    }
}

TEST_F(Escape, FranticTapsHurryEachHopButSkipNoRockAndPayOnce)
{
    StartLevel("Ma");
    // Without his collider no flame can end the run, so the taps need not be timed.
    Thief().Node().Get<engine::Collider>().SetEnabled(false);
    const auto& rocks = Game().CurrentLevel().RocksList;
    const double start = engine::Time::Now();
    for (const auto& rock : rocks) {
        // The first tap starts the hop, the second hurries it and the third must be ignored.
        App().Tap(kMiddle);
        App().Tap(kMiddle);
        App().Tap(kMiddle);
        ASSERT_TRUE(App().RunUntil([] { return !Thief().IsMoving(); }));
        EXPECT_FLOAT_EQ(Thief().Node().Position().z, rock->Node().Position().z);
    }
    // A hurried hop takes about 0.3 s, but the last cannot be hurried and takes 0.6 s. For 6 rocks
    // that is 2.1 s against a limit of 2.7 s.
    EXPECT_LT(engine::Time::Now() - start, 0.45 * static_cast<double>(rocks.size()));

    App().Tap(kMiddle);
    // The camera arrives 0.8 s after the last hop began. That hop took 0.6 s, so another 0.3 s is
    // enough for the win to be decided.
    App().Run(0.3);
    EXPECT_NEAR(Game().CameraContainer->Position().z, Thief().Node().Position().z, 0.01f);

    // A flame that reaches him once he has won changes nothing.
    Game().OnFlameTouched();
    // The offer would come 1.5 s after a loss, so 1.6 s is long enough to show that there is none.
    EXPECT_FALSE(App().RunUntil(IsOfferUp, 1.6));
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), 100);
}

TEST_F(Escape, ABurntThiefHopsNoFurtherAndGetsASecondChanceFromTheStart)
{
    StartLevel("Ma");
    ASSERT_TRUE(PlayUntil([] { return Thief().GameCompleted; }, Goal::Lose));
    const std::size_t step = Game().CurrentStep();
    App().Run(0.7);
    App().Tap(kMiddle);
    EXPECT_EQ(Game().CurrentStep(), step);
    // With the 0.7 s already run, this reaches past the popup's delay of 1.5 s.
    EXPECT_TRUE(App().RunUntil(IsOfferUp, 1));

    // This reference turns empty when the first manager is destroyed, which tells the new attempt
    // apart from the old one.
    const engine::Ref firstAttempt(Game());
    ASSERT_TRUE(PlayUntil([&] { return !firstAttempt && EscapeFromHellMiniGameManager::Instance; }, Goal::Lose));
    EXPECT_EQ(Game().CurrentStep(), 0U);
    EXPECT_TRUE(Results.empty());

    // The second burn ends the level for good, as a loss without any reward.
    ASSERT_TRUE(PlayUntil([] { return Thief().GameCompleted; }, Goal::Lose));
    EXPECT_FALSE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

}  // namespace
}  // namespace game::escape_from_hell
