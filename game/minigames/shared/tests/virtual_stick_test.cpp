/*
 * Checks the stick's arithmetic on a bare VirtualStick, then the passing of control between
 * fingers on a TouchListStick fed with touches. With a radius of 200, a movement of 20 pixels
 * changes the steering by 0.1, which gives the expected values.
 */
#include "game/minigames/shared/virtual_stick.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace game {
namespace {

using engine::TouchFeed;
using engine::Vec3;

/// Gives a radius of 200 pixels.
constexpr float kDivisor = 5.4f;
constexpr float kTolerance = 1e-4f;

TEST(VirtualStick, TheCentreTrailsAFingerBeyondTheRadius)
{
    VirtualStick stick(kDivisor, StickPress::Recenters);
    stick.Press({100, 500});
    EXPECT_NEAR(stick.Drag({150, 500}).x, 0.25f, kTolerance);
    // 800 pixels from the centre is cut to a full push, and the centre is pulled along to x = 700.
    EXPECT_NEAR(stick.Drag({900, 500}).x, 1, kTolerance);
    // Measured from the new centre: (600 - 700) / 200 = -0.5.
    EXPECT_NEAR(stick.Drag({600, 500}).x, -0.5f, kTolerance);
}

TEST(VirtualStick, ANewPressRecentersOrResumes)
{
    // The first drag leaves a push of 100 / 200 = 0.5. The second adds 20 / 200 = 0.1, either to
    // nothing or to that 0.5.
    for (const auto& [press, expected] : {std::pair(StickPress::Recenters, 0.1f), {StickPress::Resumes, 0.6f}}) {
        VirtualStick stick(kDivisor, press);
        stick.Press({100, 500});
        stick.Drag({100, 600});
        stick.Release();
        stick.Press({700, 100});
        EXPECT_NEAR(stick.Drag({700, 120}).y, expected, kTolerance);
    }
}

TEST(TouchListStick, TheNextFingerTakesOverAndALostTouchReleases)
{
    engine::TestApp app;
    engine::Node& area = AddTouchArea(AddCanvas(engine::SceneRoot(), "Canvas", 0).Node(), "Stick").Node();
    auto& stick = area.Add<TouchListStick>(kDivisor, StickPress::Resumes);
    Vec3 steering{0};
    int releases = 0;
    stick.OnDragged.Add(&area, [&](Vec3 ratio) { steering = ratio; });
    stick.OnRelease.Add(&area, [&] { ++releases; });

    TouchFeed::Press(0, {100, 500});
    TouchFeed::Press(1, {700, 900});
    app.Step();
    TouchFeed::Move(0, {200, 500});
    TouchFeed::Move(1, {600, 900});
    app.Step();
    // Only finger 0 counts: 100 / 200. Finger 1 moved the other way.
    EXPECT_NEAR(steering.x, 0.5f, kTolerance);

    TouchFeed::Release(0);
    app.Step();
    TouchFeed::Move(1, {640, 900});
    app.Step();
    // Finger 1 takes over at x = 600 with the push of 0.5 intact, then adds 40 / 200 = 0.2.
    EXPECT_NEAR(steering.x, 0.7f, kTolerance);
    EXPECT_EQ(releases, 0);

    // A hidden area hears nothing of the lift, so the release must come from OnUpdate once it is
    // shown again.
    area.SetActive(false);
    TouchFeed::Release(1);
    app.Step();
    area.SetActive(true);
    // Several steps show that the release is not repeated.
    app.Step(3);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace game
