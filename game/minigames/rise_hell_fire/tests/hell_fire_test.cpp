/*
 * Plays the level with simulated touches and checks the pay, the fire's value and both endings.
 * The fixture starts the level, and its helpers move a finger and step the app frame by frame, so
 * the pace of a stroke is set by its number of frames.
 */
#include <stdexcept>

#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/rise_hell_fire/rise_hell_fire.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"
#include "game/testing/play_test.h"

namespace game::rise_hell_fire {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr Vec2 kRubSpot{540, 800};
/// Long enough for one stroke each way, and too short for two.
constexpr float kStroke = 200;
/// Slower than a fire change, so that every stroke counts.
constexpr int kSlowFrames = 24;

class Stoking : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {RiseHellFire()}, .Players = Players(), .Level = "Pa"}); }

    HellFireHandler& Handler() { return Find<HellFireHandler>(); }
    int Hell() { return LevelManager::Session().SecondaryScore; }

    /// Moves the first finger up or down one stroke's length over this many frames, and one frame more.
    void Stroke(int& direction, int frames)
    {
        // Upward strokes run from 0 to 200 and downward ones from 200 to 0, so each begins where
        // the last one ended.
        const Vec2 from = kRubSpot + Vec2(0, direction > 0 ? 0 : kStroke);
        for (int frame = 1; frame <= frames; ++frame) {
            TouchFeed::Move(0, from + Vec2(0, direction * kStroke * frame / frames));
            App().Step();
        }
        // Turned in the caller's variable, so that its next call goes back the other way.
        direction = -direction;
    }

    /// Presses, strokes slowly, and lifts.
    void Rub(int strokes)
    {
        TouchFeed::Press(0, kRubSpot);
        App().Step();
        // Each press lands at the low end, so the first stroke has to go up.
        int direction = 1;
        for (int stroke = 0; stroke < strokes; ++stroke) {
            Stroke(direction, kSlowFrames);
        }
        TouchFeed::Release(0);
        App().Step();
    }
};

// Three strokes make 60, so each pays 20; five make 100, later ones add nothing, and the full
// thermometer brings the last 20.
TEST_F(Stoking, TheFirstFiveStrokesPayAndAFullThermometerPaysAndWins)
{
    const engine::Ref<HellFireHandler> handler = Handler();
    Rub(3);
    EXPECT_EQ(Hell(), 60);

    TouchFeed::Press(0, kRubSpot);
    int direction = 1;
    // The finger stays down throughout, and the cap of 40 ends the loop if the thermometer never
    // fills.
    for (int stroke = 0; stroke < 40 && !handler->IsFinished; ++stroke) {
        Stroke(direction, kSlowFrames);
    }
    ASSERT_TRUE(handler->IsFinished);
    EXPECT_EQ(Hell(), 120);
    // The limit has to outlast the one-second delay between the full thermometer and the result.
    ASSERT_TRUE(App().RunUntil([this] { return !Results.empty(); }, 3));
    EXPECT_TRUE(Results.front());
}

TEST_F(Stoking, TheFiresWaitForTheFirstPressAndForTheFingerToLift)
{
    const float start = Handler().CurrentRiseValue;
    App().Run(5);
    EXPECT_EQ(Handler().CurrentRiseValue, start);

    // A finger held still keeps them burning; a second finger's rubbing counts for nothing.
    TouchFeed::Press(0, kRubSpot);
    TouchFeed::Press(1, kRubSpot + Vec2(200, 0));
    for (int frame = 0; frame < 120; ++frame) {
        // The second finger jumps a full stroke every ten frames.
        TouchFeed::Move(1, kRubSpot + Vec2(200, frame % 20 < 10 ? 0 : kStroke));
        App().Step();
    }
    // Compared exactly, because the value must not have been touched at all.
    EXPECT_EQ(Handler().CurrentRiseValue, start);
    EXPECT_EQ(Hell(), 0);

    // A cancelled touch has to count as a lifted finger too.
    TouchFeed::CancelAll();
    App().Run(1.5);
    EXPECT_LT(Handler().CurrentRiseValue, start);
}

TEST_F(Stoking, TheThirdBurnOutLosesAtOnceAndNothingCountsAfterIt)
{
    const engine::Ref<HellFireHandler> handler = Handler();
    bool wasOverWhenLost = false;
    MiniGameManager& manager = Find<MiniGameManager>();
    // Notes the state at the moment the result is raised; a check made afterwards could not tell
    // which came first.
    manager.Finished.Add(
        &manager, [handler, &wasOverWhenLost](bool, const sdk::Parameters&) { wasOverWhenLost = handler->IsFinished; });
    for (int burnOut = 1; burnOut <= 2; ++burnOut) {
        Rub(1);
        ASSERT_TRUE(App().RunUntil([handler, burnOut] { return handler->BurnOuts() == burnOut; }));
        ASSERT_FALSE(handler->IsFinished);
    }
    Rub(1);
    ASSERT_TRUE(App().RunUntil([this] { return !Results.empty(); }));
    EXPECT_TRUE(wasOverWhenLost);
    // One paid stroke before each of the three burn-outs, and no reward for a full thermometer.
    EXPECT_EQ(Hell(), 60);
    EXPECT_EQ(Results, std::vector<bool>{false});
}

TEST_F(Stoking, AStrokeThatFillsTheFireDuringAFillStillWinsWithoutLifting)
{
    HellFireHandler& handler = Handler();
    // Starts just below the target, so that two quick strokes are enough to pass it.
    handler.CurrentRiseValue = handler.TargetRiseValue - 0.08f;
    // The first movement starts a fill; a quick stroke then passes the target while that still runs.
    TouchFeed::Press(0, kRubSpot);
    App().Step();
    int direction = 1;
    Stroke(direction, 3);
    Stroke(direction, 3);
    // Makes sure that the strokes did pass the target, without which the wait below would prove
    // nothing. The finger is still down.
    ASSERT_GT(handler.CurrentRiseValue, handler.TargetRiseValue);
    EXPECT_TRUE(App().RunUntil([&handler] { return handler.IsFinished; }, 2));
}

TEST_F(Stoking, RefusesAFireThatCouldNeverFillOrWouldGoOutAtOnce)
{
    HellFireHandler& handler = Handler();
    for (float HellFireHandler::*setting :
         {&HellFireHandler::TargetRiseValue, &HellFireHandler::BurnOutTimer, &HellFireHandler::CurrentRiseValue}) {
        const float authored = handler.*setting;
        handler.*setting = 0;
        EXPECT_THROW(handler.Initialize(), std::invalid_argument);
        // Put back before the next round, so that each setting is refused on its own account and
        // not because of the one before.
        handler.*setting = authored;
    }
}

}  // namespace
}  // namespace game::rise_hell_fire
