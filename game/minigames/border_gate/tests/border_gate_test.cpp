/*
 * Plays the border gate game through real taps and stick pushes, then reads the outcome from the
 * controller, the souls and the session scores. Each test calls StartAt and then, except for the
 * layout checks, AwaitSoul, because a verdict counts only while the buttons are enabled. Press and
 * Push go through the touch feed and advance the app, so game time passes during a test's input as
 * well as in its explicit runs. The scanner tests also read the scanner's own limits and
 * sensitivity, so they hold for whatever values the scene gives.
 */
#include "game/minigames/border_gate/border_gate.h"
#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/border_gate/layouts.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"
#include "game/minigames/border_gate/rules/button_controller.h"
#include "game/minigames/border_gate/rules/queue_controller.h"
#include "game/minigames/border_gate/rules/xray_controller.h"
#include "game/minigames/shared/on_screen_joystick.h"
#include "game/testing/play_test.h"

namespace game::border_gate {

// Defined in player.cpp. It stands outside the unnamed namespace below, since a declaration inside
// that would name a different function and the tests would not link.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

// Shared steps for the tests. The helpers assume StartAt has run, as the controller is found in
// the started game.
class BorderGate : public PlayTest {
protected:
    void StartAt(const std::string& level)
    {
        Start({.MiniGames = {BorderHeaven()}, .Players = Players(), .Level = level});
    }

    // Looks the controller up at each call, so that no reference is carried over from one StartAt
    // to the next within a test.
    BorderHeavenController& Controller() { return Find<BorderHeavenController>(); }
    XrayController& Scanner() { return *Controller().XrayController; }
    // The heaven button stands for both: the tests take its being enabled as the sign that a soul
    // is ready to be judged.
    bool IsExamining() { return Controller().HeavenButtonController->IsEnabled(); }
    void AwaitSoul()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout
        // the calling test still runs on.
        ASSERT_TRUE(App().RunUntil([this] { return IsExamining(); }));
    }

    void Press(bool heaven)
    {
        const ButtonController& button =
            heaven ? *Controller().HeavenButtonController : *Controller().HellButtonController;
        App().Tap(engine::gestures::AimAt(button.Node()).value());
    }

    /// Holds the stick at this push, for long enough that a physics step reads it.
    void Push(Vec2 push)
    {
        // Finger 0 must already be down on the stick, since this only moves it. A push is in units
        // of the stick's radius: {0, 1} puts the finger one radius above the centre, and {0.5,
        // 0.8} to the right of it and a little lower.
        const OnScreenJoystick& stick = *Scanner()._joystick;
        TouchFeed::Move(0, stick.Centre() + push * stick.Radius);
        App().Run(0.05);
    }
    float ScannerY() { return Scanner().Node().LocalPosition().y; }
};

// Judges the first soul both ways in two variants. The totals are absolute, so each case relies on
// StartAt beginning with both scores at zero: the second case expects 0 and 0 although the first
// has just earned 20.
TEST_F(BorderGate, ARightVerdictPaysTwentyOfItsSidesMoneyAndAWrongOneNothingButTheSoulGoesWhereItIsSent)
{
    struct Case {
        std::string Level;
        bool ToHeaven;
        int Heaven, Hell;
        bool IsRight;
    };
    // The first soul of the first variant belongs in heaven, of the second in hell.
    const Case cases[] = {
        {"AMa", true, 20, 0, true},
        {"AMa", false, 0, 0, false},
        {"AMb", false, 0, 20, true},
        {"AMb", true, 0, 0, false},
    };
    for (const Case& each : cases) {
        StartAt(each.Level);
        AwaitSoul();
        // Taken before the press, so that the later checks stay on the judged soul even once
        // another has become the current one.
        BorderHeavenCharacter& soul = *Controller().CurrentCharacter();
        const float startY = soul.Node().Position().y;
        Press(each.ToHeaven);
        App().Run(0.1);
        // Exactly one mark shows, and it is read soon after the press because the marks are hidden
        // again with the soul they belong to.
        EXPECT_EQ(Controller().CorrectFeedback->IsActive(), each.IsRight) << each.Level << each.ToHeaven;
        EXPECT_EQ(Controller().WrongFeedback->IsActive(), !each.IsRight) << each.Level << each.ToHeaven;
        // Leaves time for the money to be paid and for the soul to travel before the totals and
        // the distance are read.
        App().Run(2.5);
        EXPECT_EQ(LevelManager::Session().Score, each.Heaven) << each.Level << each.ToHeaven;
        EXPECT_EQ(LevelManager::Session().SecondaryScore, each.Hell) << each.Level << each.ToHeaven;
        const float moved = soul.Node().Position().y - startY;
        // The soul goes where it was sent, right or wrong: more than 9 up for heaven, more than 6
        // down for hell. Wings and horns follow the button too, not what the soul deserved.
        EXPECT_TRUE(each.ToHeaven ? moved > 9 : moved < -6) << each.Level << each.ToHeaven;
        EXPECT_EQ(soul.WingParent->LocalScale().x, each.ToHeaven ? 1 : 0);
        EXPECT_EQ(soul.Horn1->LocalScale().x, each.ToHeaven ? 0 : 1);
    }
}

TEST_F(BorderGate, TheButtonsWaitForTheBalloonAndOnlyTheFirstPressOfASoulCounts)
{
    StartAt("AMa");
    AwaitSoul();
    EXPECT_TRUE(Controller().TextBalloons.at(0)->IsActive());
    // Two presses in a row on the same soul: the first is the right verdict and pays, the second
    // has to be ignored, which leaves the count at 1 and hell's money at 0.
    Press(true);
    Press(false);
    EXPECT_EQ(Controller().Verdicts(), 1);
    EXPECT_FALSE(Controller().TextBalloons.at(0)->IsActive());

    // Until the next soul shows its balloon, presses do nothing.
    while (!IsExamining()) {
        Press(false);
    }
    EXPECT_EQ(Controller().Verdicts(), 1);
    EXPECT_TRUE(Controller().TextBalloons.at(1)->IsActive());
    EXPECT_FALSE(Controller().CorrectFeedback->IsActive()) << "the marks go with the last soul";
    EXPECT_EQ(LevelManager::Session().Score, 20);
    EXPECT_EQ(LevelManager::Session().SecondaryScore, 0);

    // The other two souls of the first variant, then the end, once.
    Press(false);
    AwaitSoul();
    Press(true);
    // After the third verdict the game reports its result. The two further seconds would reveal a
    // second report, which the comparison with a single true rules out.
    EXPECT_TRUE(App().RunUntil([this] { return !Results.empty(); }));
    App().Run(2);
    EXPECT_EQ(Results, std::vector{true});
}

TEST_F(BorderGate, AVerdictGivenBeforeTheQueueHasSettledKeepsTheNextSoulWaitingForItsOwn)
{
    StartAt("AMa");
    AwaitSoul();
    // A template may bring a soul up to the spot sooner than the queue takes to settle.
    Controller().WaitDurationCharacterMove = 0.05f;
    // With the wait cut to 0.05 s the second soul can be judged while the queue is still moving up
    // from the first verdict. The readiness that belongs to the first move must not be taken for
    // that of the second.
    Press(true);
    AwaitSoul();
    Press(true);
    // At 0.6 s after the second verdict the third soul still has to be waiting, with its buttons
    // disabled.
    App().Run(0.6);
    EXPECT_FALSE(Controller().IsQueueReady);
    EXPECT_FALSE(IsExamining());
}

TEST_F(BorderGate, TheScannerMovesOnlyWhileTheStickChangesAndCanOvershootItsLimitButComeBack)
{
    StartAt("AMa");
    AwaitSoul();
    const float start = ScannerY();
    EXPECT_EQ(Scanner().Node().LocalPosition(), Scanner()._startPosition);

    TouchFeed::Press(0, Scanner()._joystick->Centre());
    Push({0, 1});
    const float once = ScannerY();
    // One full push upward is worth one step of the sensitivity, however long the stick is then
    // held.
    EXPECT_NEAR(once - start, Scanner()._ySensitivity, 1e-4f);
    App().Run(0.5);
    EXPECT_EQ(ScannerY(), once) << "a stick held still";

    for (int i = 0; i < 10; ++i) {
        // Alternates between 0.9 and 1, because a repeated push would not count as a change and
        // the scanner would stop short of its limit.
        Push({0, i % 2 == 0 ? 0.9f : 1.0f});
    }
    const float top = ScannerY();
    // The limit is checked before a step rather than applied to its result, so the scanner ends
    // past the maximum, but by less than one full step.
    EXPECT_GT(top, Scanner()._yClampMax);
    EXPECT_LT(top, Scanner()._yClampMax + Scanner()._ySensitivity + 1e-4f);
    // Still an upward push, and a changed one, yet beyond the limit it must not move the scanner
    // vertically. The downward push after it must.
    Push({0.5f, 0.8f});
    EXPECT_EQ(ScannerY(), top);
    Push({0, -1});
    EXPECT_LT(ScannerY(), top);
    TouchFeed::Release(0);

    Press(false);
    AwaitSoul();
    EXPECT_EQ(Scanner().Node().LocalPosition(), Scanner()._startPosition) << "each soul from the start";
}

TEST_F(BorderGate, EveryQueueHasRoomEveryBalloonIsThereAndTheMarksStartHidden)
{
    StartAt("AMa");
    BorderHeavenController& controller = Controller();
    for (const QueueLayout& queue : BorderQueues()) {
        EXPECT_FALSE(queue.empty());
        // Each soul needs a queue point of its own, so a longer queue in the layouts needs more
        // points in the scene.
        EXPECT_LE(queue.size(), controller.QueueController->QueuePoints.size());
        for (const SoulLayout& soul : queue) {
            // The balloon's value is used as an index into TextBalloons, hence strictly less than
            // the size.
            EXPECT_LT(static_cast<std::size_t>(soul.Balloon), controller.TextBalloons.size());
        }
    }
    EXPECT_FALSE(controller.CorrectFeedback->IsActive());
    EXPECT_FALSE(controller.WrongFeedback->IsActive());
}

}  // namespace
}  // namespace game::border_gate
