/*
 * Draws red lines over a blue backdrop into a small offscreen picture and reads single pixels back
 * to see where the line shows. Each look at a pixel first steps the app, so that the line takes up
 * its new points, then draws a frame and captures it. Colours tell line from background, and the
 * render statistics tell what the line costs. The tests cover solid, dashed and fading lines, and
 * one with no length.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class LineTest : public testing::Test {
protected:
    LineTest()
    {
        _camera.Clear = Backdrop::SolidColor;
        _camera.BackgroundColor = kBlue;
    }

    /// What the next frame shows at a point of the world, once the line has followed its points.
    Color Seen(Vec3 point)
    {
        _app.Step();
        _renderer.DrawFrame();
        // The viewport position, from 0 to 1, is scaled to the resolution and cut down to a whole
        // pixel.
        const glm::ivec2 pixel(Vec2(_camera.WorldToViewport(point)) * Vec2(Screen::Resolution()));
        return _renderer.Capture().At(pixel.x, pixel.y);
    }

    LineRenderer& AddRedLine(Node& parent, float dashLength = 0)
    {
        LineRenderer& line = AddLine(parent, {.Width = 0.8f, .Color = kRed, .DashLength = dashLength});
        line.FacedCamera = _camera;
        return line;
    }

    TestApp _app;
    OffscreenContext _context{{180, 320}};
    // The renderer comes after the context, so it is made while GL is there and destroyed before
    // GL goes.
    Renderer _renderer;
    Camera& _camera = SceneRoot().AddChild("Camera", {.Position = {0, 0, -20}}).Add<Camera>();
};

TEST_F(LineTest, FollowsBothPointsFacingTheCameraInOneCallOfTwoTriangles)
{
    // The scene without a line gives the baseline for the counts below.
    const RenderStats empty = _renderer.DrawFrame();
    // On a spinning, moving parent: the ribbon takes its pose from the points alone.
    Node& meteor = SceneRoot().AddChild("Meteor", {.Position = {-3, 0, 0}, .Euler = {30, 60, 0}});
    LineRenderer& line = AddRedLine(meteor);
    // Only the far end is set here; the near one starts at the parent's place.
    line.SetPosition(1, {3, 0, 0});
    EXPECT_EQ(Seen({0, 0, 0}), kRed);
    // The ribbon is 0.8 wide and so reaches 0.4 to either side of its middle; 1.5 is well clear of
    // it.
    EXPECT_EQ(Seen({0, 1.5f, 0}), kBlue);

    const RenderStats drawn = _renderer.DrawFrame();
    EXPECT_EQ(drawn.DrawCalls, empty.DrawCalls + 1);
    EXPECT_EQ(drawn.Triangles, empty.Triangles + 2);

    // Both ends move, and the line comes towards the camera: it still shows its face.
    meteor.SetPosition({0, 3, 4});
    line.SetPosition(0, meteor.Position());
    line.SetPosition(1, {0, -3, -4});
    EXPECT_EQ(Seen({0, 0, 0}), kRed);
    // This point lay on the line before its ends moved.
    EXPECT_EQ(Seen({-3, 0, 0}), kBlue);
    // Four fifths of the way from the middle to the end at (0, 3, 4), so the line is also checked
    // near its closing stretch in depth.
    EXPECT_EQ(Seen({0, 2.4f, 3.2f}), kRed);
}

TEST_F(LineTest, DashesShowOverAFainterBandAndAPointlessLineDrawsNothing)
{
    LineRenderer& line = AddRedLine(SceneRoot().AddChild("Start", {.Position = {-3, 0, 0}}), 1.5f);
    line.SetPosition(1, {3, 0, 0});
    int red = 0;
    int gaps = 0;
    // About thirty samples, 0.2 apart, take several from each dash and each gap of the 1.5
    // pattern.
    for (float x = -2.9f; x < 3; x += 0.2f) {
        const Color seen = Seen({x, 0, 0});
        red += seen.r > 0.9f ? 1 : 0;
        // A gap shows the fainter band: mostly the blue behind it, yet with some red left, which
        // bare background would not have.
        gaps += seen.b > 0.5f && seen.r > 0.1f ? 1 : 0;
    }
    EXPECT_GT(red, 8);
    EXPECT_GT(gaps, 6);

    // With both ends in one place the line has no direction to lay a ribbon along.
    line.SetPosition(1, line.GetPosition(0));
    EXPECT_EQ(Seen({-3, 0, 0}), kBlue);
}

TEST_F(LineTest, ATrailFadesFromItsFirstPointToNothing)
{
    LineRenderer& trail = AddLine(SceneRoot(), {.Width = 0.8f, .Color = kRed, .Fades = true});
    trail.FacedCamera = _camera;
    trail.SetPosition(0, {-3, 0, 0});
    trail.SetPosition(1, {3, 0, 0});
    const float nearHead = Seen({-2.7f, 0, 0}).r;
    const float midway = Seen({0, 0, 0}).r;
    const float nearEnd = Seen({2.8f, 0, 0}).r;
    EXPECT_GT(nearHead, 0.8f);
    // The margin of 0.2 asks for a gradual fade rather than a sudden cut at the end.
    EXPECT_GT(nearHead, midway + 0.2f);
    EXPECT_LT(nearEnd, 0.05f);
}

}  // namespace
}  // namespace engine
