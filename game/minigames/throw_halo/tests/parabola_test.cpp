/*
 * Tests the parabola on its own and in flight. The plain test asks single arcs for points, among
 * them degenerate ones that could lead to a division by zero. The Flight tests build a root with
 * named points and a flyer in an empty app, then step the frames and watch the flyer's Animation,
 * NextParabola and position.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "game/minigames/throw_halo/rules/parabola_controller.h"

namespace game::throw_halo {
namespace {

using engine::Vec3;

constexpr float kTolerance = 0.001f;

class Flight : public testing::Test {
protected:
    /// The points are added last to first, so that only their names can put them in order.
    ParabolaController& FlyThrough(const std::vector<Vec3>& points)
    {
        engine::Node& root = engine::SceneRoot().AddChild("Points");
        // The index is unsigned, so it is tested before it is lowered: five points give 4 down to
        // 0, and no points give no turn.
        for (std::size_t i = points.size(); i-- > 0;) {
            root.AddChild("Point" + std::to_string(i), {.Position = points[i]});
        }
        auto& flyer = engine::SceneRoot().AddChild("Flyer").Add<ParabolaController>();
        // Set before the first step, in which the flyer finds its points and sets off by itself.
        flyer.ParabolaRoot = root;
        App.Step();
        return flyer;
    }

    engine::TestApp App;
};

TEST(Parabola, ArcsOfEveryShapePassThroughTheExpectedPoint)
{
    struct Case {
        const char* Shape;
        Parabola3D Arc;
        float Share;
        Vec3 Expected;
    };
    // The share is measured along the chord from start to end. In the first case the mid point's
    // foot on the chord lies at (2.5 * 5 - 2 * 1) / 26 = 10.5 / 26 of it. Past the end the curve
    // goes on: with a height of z * (2 - z), z = 3 gives -3. The vertical arc keeps the x of its
    // start, although its end is 0.09 away.
    const Case cases[] = {
        {"downhill, at its mid point", {{0, 0, 0}, {0, 2, 2.5f}, {0, -1, 5}}, 10.5f / 26, {0, 2, 2.5f}},
        {"past its end", {{0, 0, 0}, {0, 1, 1}, {0, 0, 2}}, 1.5f, {0, -3, 3}},
        {"vertical", {{1, 0, 1}, {1.05f, 3, 1}, {1.09f, 0, 1}}, 0.5f, {1, 3, 1}},
        {"mid point on the chord", {{0, 0, 0}, {0, 0, 1}, {0, 0, 4}}, 0.5f, {0, 0, 2}},
        {"mid point on the start", {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}, 0.5f, {0, 0, 2}},
        {"no length", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0.5f, {1, 2, 3}},
    };
    for (const Case& each : cases) {
        const Vec3 point = each.Arc.GetPositionAtLength(each.Share * each.Arc.Length());
        // A NaN fails here too, as it compares less than nothing.
        EXPECT_LT(glm::distance(point, each.Expected), kTolerance) << each.Shape;
    }
}

TEST_F(Flight, AChainIsFlownArcByArcAtAFixedRate)
{
    ParabolaController& flyer = FlyThrough({{0, 1, 0}, {0, 5, 3}, {0, 1, 6}, {3, 5, 6}, {6, 1, 6}});
    // Two arcs share the middle point, each with a chord of 6. The 12 units in 2 seconds make 6 a
    // second.
    EXPECT_NEAR(flyer.Path().GetDuration(), 2, kTolerance);
    EXPECT_LT(glm::distance(flyer.Path().GetHighestPoint(1), Vec3(3, 5, 6)), kTolerance);

    ASSERT_TRUE(App.RunUntil([&] { return flyer.NextParabola; }));
    EXPECT_LT(glm::distance(flyer.Node().Position(), Vec3(0, 1, 6)), 0.3f);
    // The second arc takes one second, so this leaves a tenth to spare.
    ASSERT_TRUE(App.RunUntil([&] { return !flyer.Animation; }, 1.1));
    EXPECT_LT(glm::distance(flyer.Node().Position(), Vec3(6, 1, 6)), 0.3f);
}

TEST_F(Flight, AStoppedFlightAndOneOfNoLengthEndWhereTheyAre)
{
    EXPECT_FALSE(FlyThrough({Vec3(1), Vec3(1), Vec3(1)}).Animation);

    ParabolaController& flyer = FlyThrough({{0, 0, 0}, {0, 4, 3}, {0, 0, 6}});
    const Vec3 place = flyer.Node().Position();
    flyer.StopFollow();
    App.Step();
    EXPECT_FALSE(flyer.Animation);
    // Compared exactly: a stopped flyer must not be moved at all.
    EXPECT_EQ(flyer.Node().Position(), place);
}

TEST_F(Flight, AnEvenNumberOfPointsIsReportedOnceAndNeverFlown)
{
    ParabolaController& flyer = FlyThrough({Vec3(0), Vec3(1)});
    // A second try by hand, on top of the flyer's own start. Neither this nor the frames after it
    // may report the exception again.
    flyer.FollowParabola();
    App.Step(5);
    EXPECT_FALSE(flyer.Animation);
    EXPECT_EQ(App.Logs.Count(engine::LogType::Exception), 1);
    EXPECT_NE(App.Logs.Problems().find("ParabolaRoot needs odd number of points"), std::string::npos);
}

}  // namespace
}  // namespace game::throw_halo
