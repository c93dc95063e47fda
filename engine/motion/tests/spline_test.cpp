/*
 * Tests the curve by itself, then a follower that travels along one. Distances are compared with
 * small tolerances, because the curve is measured numerically.
 */
#include <gtest/gtest.h>

#include "engine/motion/spline_follower.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

TEST(Spline, EqualDistancesAreEquallyFarApartHoweverThePointsAreSpaced)
{
    // The gaps between the points range from 4 to about 27 units. The loop also starts before the
    // path and runs past it, where equal steps must still be equally long.
    const Spline spline({{0, 0, 0}, {0, 0, 4}, {6, 1, 14}, {0, 0, 40}});
    for (float distance = -2; distance < spline.Length() + 2; distance += 0.5f) {
        EXPECT_NEAR(glm::distance(spline.PointAt(distance), spline.PointAt(distance + 0.5f)), 0.5f, 0.01f) << distance;
    }
    EXPECT_NEAR(glm::distance(spline.PointAt(spline.Length()), Vec3(0, 0, 40)), 0, 1e-3f);
    // Two equal points make a path of no length, which must still yield its point.
    EXPECT_EQ(Spline({Vec3(1), Vec3(1)}).PointAt(3), Vec3(1));
    EXPECT_THROW(Spline({Vec3(0)}), std::invalid_argument);
}

TEST(SplineFollower, GoesAtItsSpeedFacingAheadAndHaltsAtTheEnd)
{
    TestApp app;
    // The road is switched off before the path is added, and the car must find its way all the
    // same.
    Node& road = SceneRoot().AddChild("Road", {.Position = {0, 2, 0}}).SetActive(false);
    auto& follower = SceneRoot().AddChild("Car").Add<SplineFollower>();
    follower.Path = road.Add<SplinePath>();
    follower.Path->Points = {{0, 0, 0}, {10, 0, 0}};
    follower.Speed = 4;

    // One second at speed 4 gives x = 4, and the road's own height adds y = 2. Three more seconds
    // would reach 16, but the path ends at 10.
    app.Step(60);
    EXPECT_NEAR(glm::distance(follower.Node().Position(), Vec3(4, 2, 0)), 0, 0.1f);
    EXPECT_NEAR(follower.Node().Forward().x, 1, 1e-4f);
    app.Run(3);
    EXPECT_EQ(follower.Fraction(), 1);
    EXPECT_NEAR(follower.Node().Position().x, 10, 1e-3f);
}

}  // namespace
}  // namespace engine
