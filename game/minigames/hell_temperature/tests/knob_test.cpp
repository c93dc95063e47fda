/*
 * Plays the minigame through simulated touches and frame steps, and reads the result from the
 * knob's temperature and from the scores. The tests cover how fingers raise the temperature, when
 * it falls back, what repeated heating pays and how touches carry over into the next level.
 */
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/hell_temperature/hell_temperature.h"
#include "game/minigames/hell_temperature/rules/knob_controller.h"
#include "game/testing/play_test.h"

namespace game::hell_temperature {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr Vec2 kOnKnob{540, 450};
constexpr float kCold = -30;
// Four steps lead from -30 to -1, 28, 57 and 86.
constexpr float kDegreesPerStep = 29;

class Heating : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {Entry()}, .Players = Players(), .Level = "Wa"}); }

    float Temperature() { return Find<HellTemperatureKnobController>().CurrentTemp(); }

    /// Wiggles the first finger in every frame, and then lets the last step end.
    void Wiggle(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            TouchFeed::Move(0, kOnKnob + Vec2(frame % 2 == 0 ? 40 : -40, 0));
            App().Step();
        }
        App().Run(0.5);
    }
};

TEST_F(Heating, GoesAStepAtATimeAndCoolsOnlyWhenTheLastFingerLifts)
{
    App().Run(10);
    EXPECT_EQ(Temperature(), kCold);

    TouchFeed::Press(0, kOnKnob);
    TouchFeed::Press(1, kOnKnob);
    Wiggle(60);
    EXPECT_EQ(Temperature(), kCold + 4 * kDegreesPerStep);

    // The second finger is still down, so the next two seconds must bring no cooling.
    TouchFeed::Release(0);
    App().Run(2);
    EXPECT_EQ(Temperature(), kCold + 4 * kDegreesPerStep);
    TouchFeed::Release(1);
    App().Run(2);
    EXPECT_EQ(Temperature(), kCold);
}

TEST_F(Heating, ASecondFingerLetsTheNextStepStartBeforeTheRunningOneEnds)
{
    for (const bool withSecondFinger : {false, true}) {
        TouchFeed::Press(0, kOnKnob);
        TouchFeed::Move(0, kOnKnob + Vec2(40, 0));
        App().Step(2);
        if (withSecondFinger) {
            TouchFeed::Press(1, kOnKnob);
            App().Step();
        }
        // This move comes while the first step is still running: alone it adds nothing and the
        // knob ends at -1, but with a second finger down it counts and the knob ends at 28.
        TouchFeed::Move(0, kOnKnob);
        App().Run(0.5);
        EXPECT_EQ(Temperature(), kCold + (withSecondFinger ? 2 : 1) * kDegreesPerStep) << withSecondFinger;
        TouchFeed::CancelAll();
        App().Run(3);
        // The next pass presumes a cold start, so the test stops here if there is none.
        ASSERT_EQ(Temperature(), kCold);
    }
}

TEST_F(Heating, PaysForTheFirstStepsOnlyHoweverOftenHellCoolsDown)
{
    for (int round = 0; round < 3; ++round) {
        TouchFeed::Press(0, kOnKnob);
        Wiggle(200);
        TouchFeed::Release(0);
        App().Run(6);
    }
    EXPECT_EQ(LevelManager::Session().SecondaryScore, 60);

    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::SecondaryScore(), 110);
}

TEST_F(Heating, AFingerLeftDownAtTheEndDoesNotStopTheNextLevelFromCooling)
{
    TouchFeed::Press(0, kOnKnob);
    TouchFeed::Press(1, kOnKnob);
    Wiggle(480);
    ASSERT_TRUE(App().RunUntil([] { return LevelManager::Session().LevelNumber() == 2; }));
    // Lifts the fingers held over from the first level; were they still counted, the drag below
    // would not cool down after its release.
    TouchFeed::CancelAll();
    App().Run(2);

    App().Drag(kOnKnob, kOnKnob + Vec2(200, 0), 1);
    EXPECT_GT(Temperature(), kCold);
    App().Run(3);
    EXPECT_EQ(Temperature(), kCold);
}

}  // namespace
}  // namespace game::hell_temperature
