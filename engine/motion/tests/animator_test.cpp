/*
 * Tests the animator through whole frames of a TestApp. The fixture hangs a body one unit above
 * its node and gives the animator an empty Idle state to return to. Clip events leave letters in
 * one string, so a single comparison shows both which events ran and in what order.
 */
#include "engine/motion/animator.h"

#include <gtest/gtest.h>

#include "engine/testing/near.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class Animators : public testing::Test {
protected:
    Action Note(char mark)
    {
        return [this, mark] { marks += mark; };
    }

    TestApp app;
    Node& node = SceneRoot().AddChild("Figure");
    Node& body = node.AddChild("Body", {.Position = {0, 1, 0}});
    Animator& animator = node.Add<Animator>().AddState("Idle", Clip());
    std::string marks;
};

TEST_F(Animators, ATriggeredClipPlaysRaisesItsEventsAndLetsGo)
{
    // The events are added in reverse and the one at 9 lies beyond the clip's single second, yet
    // both must run, in order of time. Halfway, the linear offset of 2 adds 1 to the body's own
    // height of 1, which gives 2.
    animator.AddTriggeredState(
        "Hop", Clip(1).Offset(body, {{0, {}}, {1, {0, 2, 0}, Ease::Linear}}).Event(9, Note('z')).Event(0, Note('a')),
        "Idle");

    animator.SetTrigger("Hop");
    app.Run(0.5);
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 2, 0}));
    app.Run(1);
    EXPECT_EQ(marks, "az");
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 1, 0}));

    // Once the clip has let go, a position set from outside has to survive the next step.
    body.SetLocalPosition({7, 7, 7});
    app.Step();
    EXPECT_EQ(body.LocalPosition(), Vec3(7));
    EXPECT_THROW(animator.SetTrigger("Hpo"), std::invalid_argument);
}

TEST_F(Animators, ATriggerWaitsUntilATransitionCanUseIt)
{
    animator.AddState("Armed", Clip()).AddState("Fired", Clip());
    animator.AddTransition({.To = "Armed", .Parameter = "Ready"})
        .AddTransition({.From = "Armed", .To = "Fired", .Trigger = "Fire"});

    // Idle has no transition for this trigger, so it stays pending while Ready leads to Armed, and
    // is used up from there.
    animator.SetTrigger("Fire");
    app.Step(3);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetFlag("Ready", true);
    app.Step(2);

    EXPECT_EQ(animator.StateName(), "Fired");
}

TEST_F(Animators, AFastLoopOnUnscaledTimeMissesNoEvent)
{
    // One frame of a sixtieth at speed 20 covers a third of a second of clip time, more than three
    // loops of 0.1: a at 0.02, 0.12, 0.22 and 0.32, b at 0.1, 0.2 and 0.3.
    animator.AddState("Idle", Clip(0.1f).Loop().Event(0.02f, Note('a')).Event(0.1f, Note('b')));
    animator.Speed = 20;
    animator.Mode = TimeMode::Unscaled;
    Time::SetScale(0);

    app.Step();

    EXPECT_EQ(marks, "abababa");
}

TEST_F(Animators, AnEventThatHidesOrDestroysTheNodeEndsTheClip)
{
    // The event calls this through a reference, so the same clip can hide the node in the first
    // run and destroy it in the second. The x that follows at the same moment must not be noted.
    Action ending = [this] { node.SetActive(false); };
    animator.AddTriggeredState(
        "Leave", Clip(0.1f).Active(body, {{0, false}}).Event(0.1f, [&] { ending(); }).Event(0.1f, Note('x')));

    animator.SetTrigger("Leave");
    app.Run(0.5);
    node.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(body.IsActive());

    ending = [this] { node.Destroy(); };
    animator.SetTrigger("Leave");
    app.Run(0.5);
    EXPECT_EQ(marks, "");
    EXPECT_EQ(app.Logs.Problems(), "");
}

}  // namespace
}  // namespace engine
