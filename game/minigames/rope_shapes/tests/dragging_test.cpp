#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/minigames/rope_shapes/rope_shapes.h"
#include "game/minigames/rope_shapes/rules/input_container.h"
#include "game/minigames/rope_shapes/rules/prototype_host.h"
#include "game/minigames/rope_shapes/rules/shape_rope_controller.h"
#include "game/testing/play_test.h"

namespace game::rope_shapes {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

constexpr float kTolerance = 0.01f;
/// Straight up from the red handle: its rope only slackens, and touches no other.
constexpr Vec3 kLift{0, 1.2f, 0};

class Dragging : public PlayTest {
protected:
    void SetUp() override
    {
        Start({.MiniGames = {Entry()}, .Players = Players(), .Level = "AMa"});
        App().Run(1);
    }

    Vec2 OnScreen(Vec3 point) { return Find<PrototypeHost>().MiniGameCamera()->WorldToScreen(point); }
    ShapeRopeController& Red()
    {
        const auto handles = Find<PrototypeHost>().Node().FindAllInChildren<ShapeRopeController>();
        return **std::ranges::find(handles, SlotColors::Red, &ShapeRopeController::SlotColor);
    }
    Vec3 RedAt() { return Red().Node().Position(); }

    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 to)
    {
        TouchFeed::Press(0, from);
        App().Step();
        TouchFeed::Move(0, to);
        App().Step(3);
    }

    void LetGo(double seconds)
    {
        TouchFeed::Release(0);
        App().Run(seconds);
    }
};

TEST_F(Dragging, AHandleFollowsThePointerAtItsOwnDepthAndSpringsBackWhenLetGo)
{
    const Vec3 rest = RedAt();
    // A press on the open sky picks nothing up.
    Pull(OnScreen(rest + Vec3(0, 2.5f, 0)), OnScreen(rest + Vec3(1, 2.5f, 0)));
    EXPECT_FALSE(Red().IsHeld());
    LetGo(0.1);
    EXPECT_EQ(RedAt(), rest);

    Pull(OnScreen(rest), OnScreen(rest + kLift));
    EXPECT_TRUE(Red().IsHeld());
    EXPECT_NEAR(glm::distance(RedAt(), rest + kLift), 0, kTolerance);

    LetGo(0.8);
    EXPECT_FALSE(Red().IsHeld());
    EXPECT_NEAR(glm::distance(RedAt(), rest), 0, kTolerance);
    EXPECT_FALSE(Find<PrototypeHost>().IsFinished());
}

TEST_F(Dragging, AHandleCaughtOnItsWayBackStaysCaughtAndReturnsAfreshFromItsNextRelease)
{
    const Vec3 rest = RedAt();
    Pull(OnScreen(rest), OnScreen(rest + kLift));
    LetGo(0);
    App().Step();
    const Vec3 caught = RedAt();
    ASSERT_GT(glm::distance(caught, rest), 0.2f);

    // Held past the end of the first return, without a drag.
    TouchFeed::Press(0, OnScreen(caught));
    App().Step();
    const Vec3 held = RedAt();
    App().Run(0.9);
    EXPECT_EQ(RedAt(), held);

    LetGo(0.7);
    EXPECT_TRUE(engine::Tween::IsTweening(Red().Node()));
    App().Run(0.1);
    EXPECT_FALSE(engine::Tween::IsTweening(Red().Node()));
    EXPECT_NEAR(glm::distance(RedAt(), rest), 0, kTolerance);
}

TEST_F(Dragging, AHandleThatKeepsItsHeightStaysInItsDepthRangeAndNeverGoesBehindTheCamera)
{
    auto& input = Find<InputContainer>();
    const Vec3 rest = RedAt();
    input.PositionSetType = PositionSetType::StaticY;
    input.StaticYClampZ = true;
    input.StaticYClampZMin = rest.z - 0.5f;
    input.StaticYClampZMax = rest.z + 0.5f;

    // Sideways it follows; in depth it stops at the edge of its range.
    Pull(OnScreen(rest), OnScreen(rest + Vec3(0.8f, 0, 3)));
    EXPECT_NEAR(RedAt().x, rest.x + 0.8f, kTolerance);
    EXPECT_EQ(RedAt().y, rest.y);
    EXPECT_EQ(RedAt().z, input.StaticYClampZMax);

    // Through the top of the screen the ray climbs away from the handle's height: the handle stays where it was.
    const Vec3 before = RedAt();
    TouchFeed::Move(0, {engine::Input::Position().x, 1900});
    App().Step(3);
    EXPECT_EQ(RedAt(), before);
    LetGo(0.8);
}

}  // namespace
}  // namespace game::rope_shapes
