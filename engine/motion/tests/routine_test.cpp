/*
 * Tests coroutines that a component owns: how far they run at once, how nested ones hand control
 * back, and what ends them. The actor writes to a diary as its routines pass each point, so the
 * text shows exactly where a chain stopped. Waits are driven by stepping the TestApp with the time
 * scale switched between 0 and 1.
 */
#include "engine/motion/routine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

// The temporaries that g++ 12 frees twice must not compile.
using OwningClosure = decltype([text = std::string()] { return true; });
static_assert(!std::is_constructible_v<RoutineCallback<bool()>, OwningClosure>);
// A closure with a name is accepted, which is why Story keeps its condition in a local before
// waiting on it.
static_assert(std::is_constructible_v<RoutineCallback<bool()>, OwningClosure&>);

class Actor : public Component {
public:
    std::string Diary;

    Routine Write(std::string text, float pause)
    {
        // Without a pause this finishes with no wait at all, so the caller goes on within the same
        // call.
        Diary += text;
        if (pause > 0) {
            co_await Seconds(pause);
        }
    }

    Routine Story()
    {
        co_await Write("once ", 0);
        co_await Write("upon ", 0.5f);
        co_await RealSeconds(0.5f);
        const auto hasMoved = [this, origin = std::make_shared<Vec3>(0)] { return Node().Position() != *origin; };
        co_await Until(hasMoved);
        Diary += "a time";
    }

    Routine Act(RoutineCallback<void()> deed)
    {
        // This wait lets StartRoutine return first, so the handle is already assigned when the
        // deed wants to stop it.
        co_await NextFrame();
        deed();
        // Stopping takes hold only at a wait, so this line still runs after the deed has ended its
        // own routine.
        Diary += "finished the step";
        co_await NextFrame();
        Diary += " and went on";
    }

    Routine Oversee(RoutineCallback<void()> deed)
    {
        co_await Act(deed);
        Diary += " and returned";
    }
};

class Routines : public testing::Test {
protected:
    TestApp app;
    Actor& actor = SceneRoot().AddChild("Actor").Add<Actor>();
};

TEST_F(Routines, RunAtOnceToTheFirstWaitAndThroughNestedOnes)
{
    const RoutineHandle story = StartRoutine(actor, actor.Story());
    EXPECT_EQ(actor.Diary, "once upon ");
    actor.SetEnabled(false);
    actor.Node().Translate(kUp);

    // Two seconds at scale 0 do not count towards Seconds, and 30 frames of a sixtieth then
    // complete its half second. RealSeconds needs 30 frames more although the scale is 0 again, so
    // 29 leave the story running. The node has already moved, so Until holds it up no longer.
    Time::SetScale(0);
    app.Run(2);
    Time::SetScale(1);
    app.Step(30);
    Time::SetScale(0);
    app.Step(29);
    EXPECT_TRUE(story.IsRunning());
    app.Step();

    EXPECT_EQ(actor.Diary, "once upon a time");
    EXPECT_FALSE(story.IsRunning());
}

TEST_F(Routines, StopAtTheirNextWaitWhenTheyEndThemselves)
{
    RoutineHandle handle;
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { StopAllRoutines(actor); },
        [&] { actor.Node().SetActive(false).SetActive(true); },
    };
    for (const Action& ending : endings) {
        actor.Diary.clear();
        handle = StartRoutine(actor, actor.Oversee(ending));
        app.Step(5);
        EXPECT_EQ(actor.Diary, "finished the step");
    }

    // The actor goes with its node, so the handle and the log are checked here instead of the
    // diary.
    handle = StartRoutine(actor, actor.Oversee([&] { actor.Node().Destroy(); }));
    app.Step(5);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLoggedOnce)
{
    // The deed throws inside Act, which Oversee is waiting for, so neither gets to write anything
    // and the error is logged once, not once for each level.
    StartRoutine(actor, actor.Oversee([] { throw std::runtime_error("oops"); }));

    app.Step(5);

    EXPECT_EQ(actor.Diary, "");
    EXPECT_EQ(app.Logs.Count(LogType::Exception, "oops"), 1);
}

}  // namespace
}  // namespace engine
