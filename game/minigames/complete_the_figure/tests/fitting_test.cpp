/*
 * Plays the two figure levels by finger input and checks the pay, the flights home and the ending.
 * StartFitting() starts a level, Part() and Ghost() look up a loose part and its place on the
 * figure, and Carry() drags between screen points. What happens next depends on whether the test
 * releases the finger, moves it on or cancels it. All distances are taken in screen pixels, after
 * projection through the camera.
 */
#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/complete_the_figure/complete_the_figure.h"
#include "game/minigames/complete_the_figure/rules/figure_manager.h"
#include "game/testing/play_test.h"

namespace game::complete_the_figure {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

// In the order of both twins' attachments.
constexpr int kHeadPart = 0;
constexpr int kHandPart = 2;
constexpr float kPixelTolerance = 1;

class Fitting : public PlayTest {
protected:
    void StartFitting(const std::string& level)
    {
        Start({.MiniGames = {CompleteTheAngel(), CompleteTheDemon()}, .Players = Players(), .Level = level});
    }

    // The index is shared with Ghost(), so a level's loose parts have to stand in the same order
    // as the figure's attachments.
    InteractableObject& Part(int index) { return *Find<FigureLevel>().InteractableObjects.at(index); }
    Vec2 OnScreen(const engine::Component& thing)
    {
        return Find<engine::Camera>().WorldToScreen(thing.Node().Position());
    }
    Vec2 Ghost(int index) { return OnScreen(*Find<FigureBehaviour>().Attachments.at(index)); }
    float PixelsFrom(int part, Vec2 point) { return glm::distance(OnScreen(Part(part)), point); }
    static int Paid() { return LevelManager::Session().Score + LevelManager::Session().SecondaryScore; }

    /// Leaves the finger down.
    void Carry(int part, Vec2 to, TouchFeed::Finger finger = 0)
    {
        // Presses where the part is at this moment, so a part in flight can be caught as well.
        TouchFeed::Press(finger, OnScreen(Part(part)));
        App().Step();
        TouchFeed::Move(finger, to);
        App().Step(3);
    }
};

TEST_F(Fitting, EachTwinPaysEightyOfItsOwnMoneyAndEndsAfterItsOwnDelay)
{
    struct Case {
        const char* Level;
        int Heaven;
        int Hell;
        double Delay;
    };
    for (const Case& twin : {Case{"Ba", 80, 0, 1.5}, Case{"Tb", 0, 80, 2.3}}) {
        SCOPED_TRACE(twin.Level);
        StartFitting(twin.Level);
        App().Run(20);
        EXPECT_EQ(Paid(), 0);

        // The wait ends once more than 40 is paid, and the full 80 must be there at that moment; a
        // total such as 60 would fail.
        ASSERT_TRUE(PlayUntil([] { return Paid() > 40; }));
        EXPECT_EQ(LevelManager::Session().Score, twin.Heaven);
        EXPECT_EQ(LevelManager::Session().SecondaryScore, twin.Hell);
        // The two runs bracket the delay: for 1.5, the level must be unfinished at 1.4 and
        // finished at 1.6.
        App().Run(twin.Delay - 0.1);
        EXPECT_FALSE(Find<FigureManager>().IsFinished());
        App().Run(0.2);
        EXPECT_TRUE(Find<FigureManager>().IsFinished());
    }
}

TEST_F(Fitting, APartDroppedOnAnotherGhostFliesHome)
{
    StartFitting("Ba");
    const Vec2 home = OnScreen(Part(kHandPart));
    Carry(kHandPart, Ghost(kHeadPart));
    TouchFeed::Release(0);
    App().Run(1);
    EXPECT_EQ(Paid(), 0);
    EXPECT_LT(PixelsFrom(kHandPart, home), kPixelTolerance);
}

TEST_F(Fitting, APartCaughtOnItsWayHomeStaysInTheHand)
{
    StartFitting("Ba");
    Carry(kHeadPart, {900, 600});
    TouchFeed::Release(0);
    // Two steps leave the part still on its way, so the next press has a flight to interrupt.
    App().Step(2);
    const Vec2 aside(150, 700);
    Carry(kHeadPart, aside);
    // Long enough for a released part to get home, so a flight that went on would pull the part
    // out of tolerance.
    App().Run(1);
    EXPECT_LT(PixelsFrom(kHeadPart, aside), kPixelTolerance);
}

TEST_F(Fitting, TwoFingersFitAPartEachWithoutLifting)
{
    StartFitting("Ta");
    Carry(kHeadPart, {100, 650});
    Carry(kHandPart, Ghost(kHandPart), 1);
    // Finger 0 has held the head since before the hand was fitted, and brings it in without a new
    // press.
    TouchFeed::Move(0, Ghost(kHeadPart));
    App().Run(0.6);
    EXPECT_EQ(Paid(), 40);

    TouchFeed::CancelAll();
    App().Run(2);
    // Tries to drag the fitted head away; it must stay on its ghost.
    Carry(kHeadPart, {100, 650});
    EXPECT_LT(PixelsFrom(kHeadPart, Ghost(kHeadPart)), kPixelTolerance);
}

TEST_F(Fitting, APartThatFliesHomeAcrossItsGhostIsNotFitted)
{
    StartFitting("Ba");
    const Vec2 home = OnScreen(Part(kHandPart));
    // Mirrors home through the ghost: with home at x 100 and the ghost at 300, the drop is at 500,
    // so a straight flight back passes over the ghost.
    Carry(kHandPart, Ghost(kHandPart) + (Ghost(kHandPart) - home));
    TouchFeed::Release(0);
    App().Run(1);
    EXPECT_EQ(Paid(), 0);
}

TEST_F(Fitting, TheAngelEndsWithASingleFinishParticle)
{
    StartFitting("Ba");
    Find<CompleteAngelMinigameManager>().LevelFinishParticles.resize(1);
    EXPECT_TRUE(PlayLevel());
}

}  // namespace
}  // namespace game::complete_the_figure
