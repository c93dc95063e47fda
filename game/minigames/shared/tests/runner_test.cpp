/*
 * Checks three parts of the runner frame separately: which finger steers, when the finish fires,
 * and how the camera follows. Each test builds its own small scene in a fresh app and advances it
 * by steps or by seconds. The expected values follow from the positions set just before.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/shared/drag_input_handler.h"
#include "game/minigames/shared/finish_position_checker.h"
#include "game/minigames/shared/runner.h"

namespace game {
namespace {

using namespace engine;

TEST(DragInputHandler, TheFirstFingerSteersUntilItLifts)
{
    TestApp app;
    // The test needs two fingers down at once.
    Input::SetMultiTouchEnabled(true);
    auto& input = AddInputSurface(AddCanvas(SceneRoot(), "Canvas", 0).Node()).Node().Add<DragInputHandler>();
    Vec2 steered(0);
    input.DragInput.Add(&input, [&](const PointerEvent& pointer) { steered += pointer.Delta; });
    app.Step();

    TouchFeed::Press(0, {100, 100});
    TouchFeed::Press(1, {500, 500});
    app.Step();
    TouchFeed::Move(0, {200, 100});
    TouchFeed::Move(1, {500, 600});
    app.Step();
    // Finger 0 moved 100 to the right; the 100 that finger 1 moved upwards must not count.
    EXPECT_EQ(steered, Vec2(100, 0));

    TouchFeed::Release(0);
    app.Step();
    // A new finger gets the lowest id again, and must still wait its turn.
    TouchFeed::Press(0, {100, 100});
    app.Step();
    TouchFeed::Move(0, {300, 100});
    TouchFeed::Move(1, {500, 650});
    app.Step();
    // Finger 1 is now the oldest and adds its 50 upwards, from 600 to 650. The 200 of the new
    // finger 0 are ignored.
    EXPECT_EQ(steered, Vec2(100, 50));
}

TEST(FinishPositionChecker, FiresOnceWhenStrictlyPastTheFinishAndNotBeforeItsStartTime)
{
    TestApp app;
    // Starts past the finish at 10, so a check that ran too early would be counted.
    Node& runner = SceneRoot().AddChild("Runner", {.Position = {0, 0, 11}});
    auto& checker = runner.Add<FinishPositionChecker>();
    checker.FollowTranform = runner;
    checker.FinishValue = 10;
    int finishes = 0;
    checker.FinishEvent.Add(&checker, [&] { ++finishes; });

    checker.Init();
    app.Run(checker.CheckStartTime - 0.1);
    // Moved back before checking begins. Standing exactly on the finish for a second must not fire
    // either.
    runner.SetPosition({0, 0, 10});
    app.Run(1);
    EXPECT_EQ(finishes, 0);

    runner.SetPosition({0, 0, 10.01f});
    app.Run(1);
    // Starting the check again, with the runner still past the finish, must not bring a second
    // event.
    checker.StartCheck();
    app.Run(2);
    EXPECT_EQ(finishes, 1);
}

TEST(RunnerCameraFollow, GoesAlongAndUpWithTheAnchorButNotSidewaysAndStopsForGood)
{
    TestApp app;
    Node& runner = SceneRoot().AddChild("Runner");
    auto& follow = SceneRoot().AddChild("Follow").Add<RunnerCameraFollow>();
    follow.Camera = SceneRoot().AddChild("Camera", {.Position = {0.5f, 3, -8}});
    follow.PlayerCameraTrans = runner.AddChild("Anchor", {.Position = {0, 3, -8}});

    runner.SetPosition({2, 1, 20});
    app.Step();
    // The anchor is at (2, 1, 20) + (0, 3, -8) = (2, 4, 12). The camera takes its y and z and
    // keeps its own x of 0.5.
    EXPECT_EQ(follow.Camera->Position(), Vec3(0.5f, 4, 12));

    // If it still followed, the camera would go to y 3 and z 22.
    follow.Follow = false;
    runner.SetPosition({-2, 0, 30});
    app.Step();
    EXPECT_EQ(follow.Camera->Position(), Vec3(0.5f, 4, 12));
}

}  // namespace
}  // namespace game
