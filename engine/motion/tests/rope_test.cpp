#include "engine/motion/rope.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class Ropes : public testing::Test {
protected:
    Ropes()
    {
        Cord.Node().Add<RopeAttachment>(RopeAttachment::kStart, Left);
        Cord.Node().Add<RopeAttachment>(RopeAttachment::kEnd, Right);
        App.Step();
    }

    Vec3 Middle() const { return Cord.Points()[Cord.Points().size() / 2]; }

    TestApp App;
    Node& Left = SceneRoot().AddChild("Left", {{-1, 0, 0}});
    Node& Right = SceneRoot().AddChild("Right", {{1, 0, 0}});
    Rope& Cord = SceneRoot().AddChild("Rope").Add<Rope>(4.0f);
};

TEST_F(Ropes, ASlackRopeStartsOutHangingAndAStretchedOneIsStraight)
{
    // The sag of a catenary 4 long over a span of 2.
    EXPECT_NEAR(Middle().y, -1.59f, 0.06f);
    EXPECT_NEAR(Middle().x, 0, 0.02f);

    Right.SetPosition({7, 0, 0});
    App.Step();
    EXPECT_NEAR(Cord.Points().back().x, 7, 1e-4f);
    App.Run(10);
    EXPECT_NEAR(Middle().y, 0, 0.05f);
}

TEST_F(Ropes, AnEndWhoseTargetIsGoneSwingsDownButNotWhileTimeStandsStill)
{
    Right.Destroy();
    Time::SetScale(0);
    App.Run(1);
    EXPECT_NEAR(Cord.Points().back().x, 1, 1e-4f);

    Time::SetScale(1);
    EXPECT_TRUE(App.RunUntil([this] { return Cord.Points().back().x < -1.2f; }));
    App.Run(12);
    EXPECT_LT(glm::distance(Cord.Points().back(), Vec3(-1, -4, 0)), 0.1f);
}

}  // namespace
}  // namespace engine
