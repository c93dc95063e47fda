/*
 * Checks how fingers capture, steal and drop objects, using two balls in front of a camera. Each
 * ball logs its grabs and drops as words and keeps the last finger position it was sent. Press,
 * Move and Lift each feed one touch change and step the app, so the balls have reacted before the
 * next change.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/testing/test_app.h"
#include "engine/ui/input.h"
#include "game/minigames/shared/snapped_input_manager.h"

namespace game {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

// A screen point away from both balls.
constexpr Vec2 kNowhere{540, 100};

class SnappedInput : public testing::Test {
protected:
    /// A ball that writes down what it hears.
    struct Ball {
        Vec2 OnScreen{0};
        // Each event appends a word and a space, so the text shows both order and number.
        std::string Heard;
        Vec2 Finger{0};
    };

    SnappedInput()
    {
        AddBall(Left, -1);
        AddBall(Right, 1);
    }

    void Press(TouchFeed::Finger finger, Vec2 point)
    {
        TouchFeed::Press(finger, point);
        App.Step();
    }

    void Move(TouchFeed::Finger finger, Vec2 point)
    {
        TouchFeed::Move(finger, point);
        App.Step();
    }

    void Lift(TouchFeed::Finger finger)
    {
        TouchFeed::Release(finger);
        App.Step();
    }

    // Declared before the camera, because members are built in order and the camera's node needs
    // the app's scene.
    engine::TestApp App;
    Ball Left;
    Ball Right;

private:
    void AddBall(Ball& ball, float x)
    {
        engine::Node& node = engine::SceneRoot().AddChild("Ball", {{x, 0, 10}});
        node.Add<engine::SphereCollider>();
        auto& input = node.Add<SnappedInputManager>();
        input.ObjectSelected.Add(&node, [&ball](const engine::PointerEvent&) { ball.Heard += "grab "; });
        input.ObjectReleased.Add(&node, [&ball](Vec3) { ball.Heard += "drop "; });
        input.SnapAndDrag.Add(&node, [&ball](Vec3 position) { ball.Finger = position; });
        // Projected through the camera, so that a touch at this point hits the ball.
        ball.OnScreen = _camera.WorldToScreen(node.Position());
    }

    engine::Camera& _camera = engine::SceneRoot().AddChild("Camera").Add<engine::Camera>();
};

TEST_F(SnappedInput, AFingerHoldsTheFirstObjectThatItSlidesOntoAndNoOther)
{
    Press(0, kNowhere);
    Move(0, Left.OnScreen);
    Move(0, Right.OnScreen);
    // The left ball follows its finger even onto the right one, which refuses a finger that
    // already holds something.
    EXPECT_EQ(Left.Finger, Right.OnScreen);
    EXPECT_EQ(Right.Heard, "");

    Press(1, Right.OnScreen);
    Lift(0);
    // Lifting finger 0 drops only the left ball; finger 1 keeps the right one.
    EXPECT_EQ(Left.Heard, "grab drop ");
    EXPECT_EQ(Right.Heard, "grab ");
}

TEST_F(SnappedInput, ASecondFingerStealsAndTheFirstStaysUselessUntilAllAreLifted)
{
    Press(0, Left.OnScreen);
    Press(1, Left.OnScreen);
    Move(1, kNowhere);
    Move(0, Right.OnScreen);
    // The left ball now follows finger 1, so the later move of finger 0 does not reach it.
    EXPECT_EQ(Left.Finger, kNowhere);
    // Finger 0 holds nothing any more, yet its id is still in the shared list.
    EXPECT_EQ(Right.Heard, "");

    Lift(0);
    Lift(1);
    Press(0, Right.OnScreen);
    // Two grabs but one drop: lifting the robbed finger 0 is silent, and lifting finger 1
    // releases. With no touch down the list is emptied, so finger 0 can grab again.
    EXPECT_EQ(Left.Heard, "grab grab drop ");
    EXPECT_EQ(Right.Heard, "grab ");
}

TEST_F(SnappedInput, APressRightAfterALiftDoesNotInheritTheObject)
{
    Press(0, Left.OnScreen);
    Lift(0);
    // The same id comes down again on the other ball. The left one must have let go in the step of
    // the lift, or it would follow the new touch.
    Press(0, Right.OnScreen);
    EXPECT_EQ(Left.Heard, "grab drop ");
    EXPECT_EQ(Left.Finger, Left.OnScreen);
    EXPECT_EQ(Right.Heard, "grab ");
}

}  // namespace
}  // namespace game
