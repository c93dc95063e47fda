/*
 * Tests PlayStateThen, which puts an animator into a state and runs an action when that state has
 * lasted its length. The fixture's Hide state lasts one second at normal speed, and a counter
 * shows how often the action ran, so a second call would be noticed as well as a missing one.
 */
#include "engine/motion/play_state.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace engine {
namespace {

class PlayingAState : public testing::Test {
protected:
    TestApp app;
    Node& node = SceneRoot().AddChild("Bar");
    Animator& animator = node.Add<Animator>().AddState("Idle", Clip()).AddState("Hide", Clip(1));
    int ended = 0;
    Action end = [this] { ++ended; };
};

TEST_F(PlayingAState, ActsOnceWhenTheStateHasRunItsLengthAtTheAnimatorsSpeed)
{
    // At speed 2 the one-second state takes half a second, so the action is still due after 0.4
    // and done after 0.6.
    animator.Speed = 2;
    PlayStateThen(animator, "Hide", end);
    EXPECT_EQ(animator.StateName(), "Hide");

    app.Run(0.4f);
    EXPECT_EQ(ended, 0);
    app.Run(0.2f);
    EXPECT_EQ(ended, 1);
    app.Run(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(PlayingAState, CancellingTheHandleCallsTheActionOff)
{
    const Tween pending = PlayStateThen(animator, "Hide", end);
    app.Run(0.5f);
    pending.Cancel();
    app.Run(2);
    EXPECT_EQ(ended, 0);
}

TEST_F(PlayingAState, ActsAtOnceWhenTheStateIsMissingOrTheAnimatorStopped)
{
    // With nothing to wait for, the action runs inside the call and the handle that comes back is
    // already inactive. A missing state also leaves the current one as it was.
    EXPECT_FALSE(PlayStateThen(animator, "Vanish", end).IsActive());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.Speed = 0;
    EXPECT_FALSE(PlayStateThen(animator, "Hide", end).IsActive());
    EXPECT_EQ(ended, 2);
}

TEST_F(PlayingAState, RunsOnTheAnimatorsClock)
{
    animator.Mode = TimeMode::Unscaled;
    PlayStateThen(animator, "Hide", end);
    // Scaled time stands still from here, so only the animator's unscaled clock can bring the
    // action about.
    Time::SetScale(0);
    app.Run(1.1f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace engine
