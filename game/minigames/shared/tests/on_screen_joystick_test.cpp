/*
 * Plays touches on an on-screen joystick of radius 100 and checks its direction and handle. One
 * finger presses, drags past the rim and lifts; a second then presses outside the base. Each touch
 * is followed by a step of the app before the stick is read.
 */
#include "game/minigames/shared/on_screen_joystick.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace game {
namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr float kRadius = 100;
constexpr float kTolerance = 1e-3f;

TEST(OnScreenJoystick, ReadsThePushFromItsOwnMiddleUpToTheRimAndSpringsBackWhenLetGo)
{
    engine::TestApp app;
    engine::Node& canvas = AddCanvas(engine::SceneRoot(), "Canvas", 0).Node();
    OnScreenJoystick& stick = AddOnScreenJoystick(canvas, {.At = engine::anchor::kBottom, .Offset = {0, 400}}, kRadius);
    app.Step();
    const Vec2 middle = stick.Centre();
    EXPECT_NEAR(middle.y, 400, 1);

    TouchFeed::Press(0, middle + Vec2(50, 0));
    app.Step();
    // 50 of 100 pixels is half a push.
    EXPECT_NEAR(stick.Horizontal(), 0.5f, kTolerance);
    EXPECT_NEAR(stick.Vertical(), 0, kTolerance);

    TouchFeed::Move(0, middle + Vec2(-300, 400));
    app.Step();
    // The offset (-300, 400) is 500 long, so it is cut to the rim and keeps its direction: (-0.6,
    // 0.8).
    EXPECT_NEAR(stick.Horizontal(), -0.6f, kTolerance);
    EXPECT_NEAR(stick.Vertical(), 0.8f, kTolerance);
    EXPECT_NEAR(glm::length(Vec2(stick.Handle->LocalPosition())), kRadius, kTolerance) << "the handle stops at the rim";

    TouchFeed::Release(0);
    app.Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_EQ(Vec2(stick.Handle->LocalPosition()), Vec2(0));

    // Three radii above the middle is well outside the base.
    TouchFeed::Press(1, middle + Vec2(0, 3 * kRadius));
    app.Step();
    EXPECT_EQ(stick.Direction(), Vec2(0)) << "a finger beside the base does not take it";
}

}  // namespace
}  // namespace game
