/*
 * Tests tweens from the outside, through their handles and the state of the nodes they change. The
 * fixture offers one node and a counting action. Time passes in the frames of a TestApp, so the
 * expected values also depend on how the runner carries leftover time from delay to pass and from
 * pass to pass.
 */
#include "engine/motion/tween.h"

#include <gtest/gtest.h>

#include "engine/testing/near.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class Tweens : public testing::Test {
protected:
    TestApp app;
    Node& node = SceneRoot().AddChild("Mover");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(Tweens, StartFromTheValueFoundAfterTheDelayAndLandExactly)
{
    // The delay ends after half a second and the rise after a whole one, so it must start from the
    // height of 1 that is set below, not from the 0 found here.
    const Tween rise = Tween::MoveY(node, 3, 0.5f).Delayed(0.5f).Eased(Ease::OutElastic).OnComplete(count);
    Tween::MoveX(node, 10, 1);
    node.SetActive(false).SetPosition({0, 1, 0});

    app.Run(0.5);
    EXPECT_TRUE(Near(node.Position(), {5, 1, 0}));
    app.Run(0.5);

    EXPECT_EQ(node.Position(), Vec3(10, 3, 0));
    EXPECT_FALSE(rise.IsActive());
    rise.CancelWithCompletion();
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, TurnTheShortWayUnlessAskedToGoAround)
{
    // From 0 the short way to 340 is 20 degrees back, so halfway reads 350. The wheel is turned by
    // an amount instead, and half of 540 is 270.
    Tween::RotateZ(node, 340, 1);
    Node& wheel = SceneRoot().AddChild("Wheel");
    Tween::RotateAroundLocal(wheel, kUp, 540, 1);

    app.Run(0.5);

    EXPECT_NEAR(node.Euler().z, 350, 0.01);
    EXPECT_NEAR(wheel.Euler().y, 270, 0.01);
}

TEST_F(Tweens, LoopsKeepTheirPeriodAndPingPongsComeHome)
{
    Tween::MoveX(node, 1, 0.25f).PingPong(2).OnComplete([this] { node.SetName("Home"); });
    // Calls come at 0.5, 0.61, 0.72 and so on. By 11.55 seconds that is the first one and 100
    // periods, which makes 101.
    const Tween beat = Tween::Repeat(node, 0.5f, 0.11f, count);

    app.Run(0.75);
    EXPECT_NEAR(node.Position().x, 1, 1e-3);
    app.Run(10.8);
    beat.Cancel();
    app.Run(1);

    EXPECT_EQ(node.Position().x, 0);
    EXPECT_EQ(node.Name(), "Home");
    EXPECT_EQ(calls, 101);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsStill)
{
    Time::SetScale(0);
    // Even a delay of zero needs scaled time to move before it is over.
    Tween::After(node, 0, [] { FAIL(); });
    Tween::After(node, 0.1f, count).Unscaled();
    Tween::After(node, 0.1f, count).Unscaled().Pause();

    app.Run(1);

    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, EndWithEitherOwnerEvenFromTheirOwnCallback)
{
    Node& patron = SceneRoot().AddChild("Patron");
    Tween::After(SceneRoot(), 0.5f, count).OwnedBy(patron);
    // The first step destroys both owners, so neither the completion of this tween nor the two
    // others may count.
    Tween::MoveX(node, 1, 0.1f).OnComplete(count).OnStep([&] {
        node.Destroy();
        patron.Destroy();
    });
    Tween::After(node, 0, count);

    app.Run(1);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Tweens, AFailingOneEndsAlone)
{
    Tween::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("oops"); });
    Tween::After(node, 0.1f, count);

    app.Run(1);

    EXPECT_EQ(app.Logs.Count(LogType::Exception), 1);
    EXPECT_EQ(calls, 1);
}

TEST(Easing, CurvesAreContinuousAndHandMadeOnesDoNotOvershoot)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::Punch); ++ease) {
        // The samples sit at the start, across the middle, where two-part curves join, and just
        // before the end. The loop relies on Punch being the last ease.
        for (const float t : {0.0f, 0.49995f, 0.9999f}) {
            EXPECT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 1e-4f), 0.03) << ease << " at " << t;
        }
    }
    EXPECT_NEAR(Curve().Evaluate(0.3f), 0.3f, 1e-5);
    const Curve fade{{0, 1}, {0.7f, 1}, {1, 0}};
    // The fade is level between its first two keys, so any overshoot would show here as a value
    // other than 1.
    EXPECT_EQ(fade.Evaluate(0.5f), 1);
    EXPECT_EQ(fade.Evaluate(2), 0);
}

}  // namespace
}  // namespace engine
