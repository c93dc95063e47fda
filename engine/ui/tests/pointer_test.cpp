/*
 * Feeds raw touches to a test application and checks what reaches the components, from finger ids
 * up to clicks, drags and scrolling. Nothing is heard until a frame is stepped, and a press and
 * its release need a frame each. Recorder writes down the events in the order they arrive, while
 * the fixture counts button clicks.
 */
#include "engine/ui/pointer.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/testing/test_app.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr Vec2 kCenter{540, 960};

class Recorder : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    std::string Heard;

    void OnPointerEnter(const PointerEvent&) override { Heard += "enter "; }
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnDrag(const PointerEvent&) override { Heard += "drag "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { Heard += "exit "; }
};

class Touching : public testing::Test {
protected:
    Button& AddCountingButton(Node& parent, const Placement& placement = {})
    {
        Button& button = AddButton(parent, "Button", {}, placement);
        button.Clicked.Add(&button, [this] { ++clicks; });
        return button;
    }

    // Must stay above the canvas: members are built in this order, and the canvas needs the
    // application's scene.
    TestApp app;
    Node& canvas = AddCanvas(SceneRoot(), "Canvas", 100).Node();
    int clicks = 0;
};

TEST_F(Touching, FingersGetTheLowestFreeIdAndASecondOneCanBeShutOut)
{
    TouchFeed::Press(70, {1, 1});
    TouchFeed::Press(80, {2, 2});
    // Released in the same frame as the press, so the release has to wait for the second step.
    TouchFeed::Release(70);
    app.Step();
    EXPECT_TRUE(Input::WasPressed());
    app.Step();
    EXPECT_TRUE(Input::WasReleased());

    TouchFeed::Press(90, {3, 3});
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 80 still holds id 1, so the newcomer gets the freed 0 although it stands last in the
    // list.
    EXPECT_EQ(Input::Touches().back().Id, 0);

    // Fingers already down stay; only the new one is turned away.
    Input::SetMultiTouchEnabled(false);
    TouchFeed::Press(99, {4, 4});
    app.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(Touching, DragAndReleaseGoWhereThePressWentAndBubbleUp)
{
    Node& group = AddElement(canvas, "Group");
    const Recorder& recorder = group.Add<Recorder>();
    AddTouchArea(group, "Pad", {.Size = {200, 200}});

    // The pad reaches 100 pixels from the centre, so the finger ends outside it. The group still
    // hears the drag and the release, but no click.
    app.Drag(kCenter, kCenter + Vec2(400, 0), 0);
    EXPECT_EQ(recorder.Heard, "enter down exit drag up ");

    app.Step();
    EXPECT_EQ(Pointers::Find(0)->Delta, Vec2(0));
    EXPECT_EQ(Pointers::Find(0)->LastPressed, Ref(group));
}

TEST_F(Touching, WhateverIsDrawnOnTopTakesThePress)
{
    Camera& camera = SceneRoot().AddChild("Camera").Add<Camera>();
    Node& ball = SceneRoot().AddChild("Ball", {.Position = {0, 0, 5}});
    ball.Add<SphereCollider>(1.0f);
    Recorder& recorder = ball.Add<Recorder>();
    AddCountingButton(canvas);

    app.Tap(kCenter);
    EXPECT_EQ(recorder.Heard, "");
    // Beside the button, but still on the ball.
    app.Tap(kCenter + Vec2(200, 0));
    EXPECT_EQ(std::exchange(recorder.Heard, ""), "enter down up click exit ");

    // Above the canvas's 100, so the ball now comes before the button, and the count stays at the
    // 1 from the first tap.
    camera.Order = 200;
    app.Tap(kCenter);
    EXPECT_NE(recorder.Heard, "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, AButtonClicksOnlyWhenItShould)
{
    Button& button = AddCountingButton(canvas);
    app.Drag(kCenter, Vec2(0));

    TouchFeed::Press(0, kCenter);
    app.Step();
    // Pausing cancels the touch, which lets go of the button without a click.
    app.App.Pause();
    app.Step();
    EXPECT_FALSE(button.IsHeld());

    button.IsInteractable = false;
    app.Tap(kCenter);
    button.IsInteractable = true;
    button.Node().SetLocalScale(0);
    app.Tap(kCenter);
    button.Node().SetLocalScale(1);
    EXPECT_EQ(clicks, 0);

    // The canvas, and the button with it, is destroyed while the click is still being raised.
    button.Clicked.Add(&button, [&] { canvas.Destroy(); });
    app.Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Touching, AScrollViewTakesTheDragFromItsButtonsAndClipsThem)
{
    ScrollView& view = AddScrollView(canvas, "List", {.Size = {400, 400}});
    view.Content->SetSize({0, 1000});
    AddCountingButton(view.Content->Node(), kFillParent);

    // Lies on the button, which reaches 800 below the centre, but outside the window, which ends
    // at 200.
    app.Tap(kCenter - Vec2(0, 300));
    app.Drag(kCenter, kCenter + Vec2(0, 150), 0.1);
    const float released = view.Offset();
    app.Run(2);

    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.Offset(), released);
    // The content is 1000 long and the view 400, so the glide must end by 600.
    EXPECT_LE(view.Offset(), 600);
}

TEST_F(Touching, AnchorsFollowTheScreensShape)
{
    Node& bar = AddElement(canvas, "Bar", {.At = anchor::kTopEdge, .Size = {-80, 100}, .Pivot = {0.5f, 1}});
    Node& badge = AddElement(bar, "Badge", {.At = anchor::kRight, .Offset = {-50, 0}});
    // The bar spans 40 to 1040, and 50 in from its right end is 990. Its top is at 1920, so its
    // middle is at 1870.
    EXPECT_EQ(badge.Position(), Vec3(990, 1870, 0));

    Screen::SetResolution({500, 1000});
    app.Step();

    // The canvas keeps its width of 1080, so at this shape it is 2160 high and the bar's middle
    // moves to 2110.
    EXPECT_EQ(badge.Position(), Vec3(990, 2110, 0));
}

}  // namespace
}  // namespace engine
