/*
 * Pins down the conventions that the rest of the engine builds on: handedness, the order of
 * rotations, rounding, boxes under transforms, the spring and the random streams. Expected values
 * are mostly worked out by hand, and rotated results are compared with a tolerance because they
 * carry rounding error.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/app_state.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/testing/near.h"

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndAppliedAboutZThenXThenY)
{
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    // About z, right goes to up; about x, up goes to forward; about y, forward goes back to right.
    // Turning about y first and z last would give the opposite direction.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(Near(LookRotation({1, 1, 0}) * kForward, Normalized(Vec3(1, 1, 0))));
    // Looks along the default up axis, where the usual cross product is zero and the fallback must
    // supply a right axis.
    EXPECT_TRUE(Near(LookRotation(-kUp) * kForward, -kUp));
}

TEST(Math, EulerAnglesReadBackInOneTurn)
{
    // The last case has a pitch of 90, where yaw and roll share an axis; the turn must come back
    // as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -180, -20}, {350, 180, 340}},
        {{0, 360, 720}, {0, 0, 0}},
        {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), expected, 0.05f));
    }
}

TEST(Math, HalvesRoundToEvenAndZerosMakeNoNan)
{
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
    EXPECT_FALSE(Plane{}.Intersect({kUp, kForward}));
}

TEST(Math, AMovedBoxIsHeldWholeAndTightlyWhenTurnedSquarely)
{
    const Bounds box{{-1, 0, 0}, {3, 2, 1}};
    // Scaling gives x from -1 to 3, y from 0 to 4 and z from 0 to 3. The turn takes z to x and x
    // to -z, and the move adds 5 to x.
    const Mat4 squarely = Compose({5, 0, 0}, FromEuler({0, 90, 0}), {1, 2, 3});
    const Bounds moved = box.Transformed(squarely);
    EXPECT_TRUE(Near(moved.Min, Vec3(5, 0, -3)));
    EXPECT_TRUE(Near(moved.Max, Vec3(8, 4, 1)));

    const Mat4 aslant = Compose({0, -2, 1}, FromEuler({30, 45, 10}), {2, 0.5f, -1});
    const Bounds held = box.Transformed(aslant);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the low or high side on each axis, which visits all
        // eight corners.
        const Vec3 local(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                         corner & 4 ? box.Max.z : box.Min.z);
        const Vec3 world(aslant * Vec4(local, 1));
        // Clamping leaves a point inside the box where it is, so an unchanged corner is one the
        // box holds.
        EXPECT_TRUE(Near(held.Clamp(world), world, 1e-4f)) << corner;
    }
}

TEST(Math, SmoothDampArrivesWithoutOvershooting)
{
    // Zero exercises the lower limit on the smoothing time. At 0.2 the starting speed of 50 would
    // carry the value past 1 if the spring did not stop there.
    for (const float smoothTime : {0.0f, 0.01f, 0.2f}) {
        float value = 0;
        float velocity = 50;
        for (int frame = 0; frame < 90; ++frame) {
            value = SmoothDamp(value, 1, velocity, smoothTime, 1.0f / 60);
            ASSERT_LE(value, 1);
        }
        EXPECT_NEAR(value, 1, 1e-3);
    }
}

TEST(Random, CoversItsRangeAndIsNotDisturbedByDecoration)
{
    const AppScope run;
    SeedRandom(7);
    // Draws from the same seed without any decoration in between, so a difference would show that
    // the two streams affect each other.
    RandomGenerator twin(7);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        DecorRandom().Value();
        const int number = Random().Range(-2, 3);
        ASSERT_EQ(number, twin.Range(-2, 3));
        seen.insert(number);
    }
    // The upper bound 3 is excluded, and all five values below it must turn up.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace engine
