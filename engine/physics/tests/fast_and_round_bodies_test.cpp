#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

constexpr float kCoinRadius = 0.35f;
constexpr float kCoinThickness = 0.12f;

/// A floor whose top is at y = 0.
void AddFloor()
{
    SceneRoot().AddChild("floor").Add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0));
}

Node& AddCoin(const Pose& pose)
{
    Node& coin = SceneRoot().AddChild("coin", pose);
    coin.Add<CylinderCollider>(kCoinRadius, kCoinThickness);
    coin.Add<RigidBody>();
    return coin;
}

struct Crossing {
    std::string Name;
    /// Whether what stands in the way can be shoved, or is fixed.
    bool IsLoose;
};

class FastBody : public testing::TestWithParam<Crossing> {};

// A heavy pusher at 750 units a second covers 15 units a step, and a coin on edge across its path is 0.12 thick.
TEST_P(FastBody, PassesAThinBodyBetweenStepsUnlessItsPathIsSwept)
{
    for (const bool isSwept : {false, true}) {
        TestApp app;
        Node& coin = SceneRoot().AddChild("coin", {.Euler = {0, 0, 90}});
        coin.Add<CylinderCollider>(kCoinRadius * 3, kCoinThickness);
        if (GetParam().IsLoose) {
            coin.Add<RigidBody>().UsesGravity = false;
        }
        Node& pusher = SceneRoot().AddChild("pusher", {.Position = {-3, 0, 0}});
        pusher.Add<BoxCollider>(Vec3(0.5f));
        auto& body = pusher.Add<RigidBody>();
        body.UsesGravity = false;
        body.Mass = 50;
        body.ContinuousCollision = isSwept;
        body.Velocity = {750, 0, 0};

        app.Run(0.1);
        EXPECT_EQ(pusher.Position().x < coin.Position().x, isSwept) << (isSwept ? "swept" : "not swept");
        if (isSwept && !GetParam().IsLoose) {
            EXPECT_NEAR(pusher.Position().x, -(0.25f + kCoinThickness / 2), 0.05f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, FastBody, testing::Values(Crossing{"Fixed", false}, Crossing{"Loose", true}),
                         [](const auto& info) { return info.param.Name; });

TEST(Physics, ACylinderSettlesFlatOnAFaceWhateverItLandsOn)
{
    TestApp app;
    AddFloor();
    Node& coin = AddCoin({.Position = {0, 1, 0}, .Euler = {25, 0, 10}});
    EXPECT_NEAR(coin.Get<Collider>().WorldBounds().Size().y, 0.7f * std::sin(glm::radians(25.0f)) + 0.12f, 0.1f);

    app.Run(3);
    EXPECT_NEAR(std::abs(coin.Up().y), 1, 1e-3f);
    EXPECT_NEAR(coin.Position().y, kCoinThickness / 2, 0.01f);
    EXPECT_LT(glm::length(coin.Get<RigidBody>().Velocity), 0.01f);
}

TEST(Physics, ACylinderOnItsRimRollsOnAndTurnsAsItGoes)
{
    TestApp app;
    AddFloor();
    // Its faces look along x, so it rolls along z.
    Node& coin = AddCoin({.Position = {0, kCoinRadius, 0}, .Euler = {0, 0, 90}});
    auto& body = coin.Get<RigidBody>();
    body.Velocity = {0, 0, 2};
    body.AngularVelocity = {2 / kCoinRadius, 0, 0};
    const Quat start = coin.Rotation();

    app.Run(0.5);
    EXPECT_GT(coin.Position().z, 0.8f);
    EXPECT_NEAR(coin.Position().y, kCoinRadius, 0.02f);
    EXPECT_LT(std::abs(coin.Up().y), 0.1f);  // still on its rim
    EXPECT_LT(glm::dot(coin.Rotation(), start), 0.9f);
}

/// Counts the steps in which its node's collider touches another solid.
class Feeler : public Component, public IContactHandler {
public:
    int Touching = 0;

    void OnCollisionEnter(const Collision& /*collision*/) override { ++Touching; }
    void OnCollisionStay(const Collision& /*collision*/) override { ++Touching; }
};

struct Neighbour {
    std::string Name;
    /// Where the second coin lies and how it is tilted, from the first one's middle.
    Pose Place;
    bool Touches;
};

class TwoCoins : public testing::TestWithParam<Neighbour> {};

// Solids within a small reach count as touching; coins that lie nearly alike are told apart by a quicker test than
// the one for any two shapes, and it must never miss a touch, least of all between tilted ones.
TEST_P(TwoCoins, TouchWhenWithinReachHoweverTheyLie)
{
    TestApp app;
    Node& below = AddCoin({});
    Node& above = AddCoin(GetParam().Place);
    for (Node* coin : {&below, &above}) {
        coin->Get<RigidBody>().UsesGravity = false;
    }
    auto& feeler = above.Add<Feeler>();
    app.Step();
    app.Step();
    EXPECT_EQ(feeler.Touching > 0, GetParam().Touches);
}

constexpr float kTilt = 20;
/// How high a coin tilted by kTilt stands over its lowest point.
const float kTiltedHalfHeight =
    kCoinThickness / 2 * std::cos(glm::radians(kTilt)) + kCoinRadius * std::sin(glm::radians(kTilt));

INSTANTIATE_TEST_SUITE_P(
    Physics, TwoCoins,
    testing::Values(
        Neighbour{"Stacked", {.Position = {0.1f, kCoinThickness, 0}}, true},
        Neighbour{"StackedWithAHairBetween", {.Position = {0.1f, kCoinThickness + 0.01f, 0}}, true},
        Neighbour{"StackedApart", {.Position = {0.1f, kCoinThickness + 0.05f, 0}}, false},
        Neighbour{"RimToRim", {.Position = {2 * kCoinRadius + 0.005f, 0, 0}}, true},
        Neighbour{"RimsApart", {.Position = {2 * kCoinRadius + 0.05f, 0, 0}}, false},
        Neighbour{"TiltedOnAFace",
                  {.Position = {0, kCoinThickness / 2 + kTiltedHalfHeight, -0.05f}, .Euler = {kTilt, 0, 0}},
                  true},
        Neighbour{"TiltedAboveAFace",
                  {.Position = {0, kCoinThickness / 2 + kTiltedHalfHeight + 0.06f, -0.05f}, .Euler = {kTilt, 0, 0}},
                  false},
        Neighbour{"TiltedIntoTheRim", {.Position = {1.7f * kCoinRadius, 0, 0}, .Euler = {0, 0, kTilt}}, true},
        Neighbour{"TiltedBesideTheRim", {.Position = {2 * kCoinRadius + 0.1f, 0, 0}, .Euler = {0, 0, kTilt}}, false}),
    [](const auto& info) { return info.param.Name; });

/// Three coins that may sleep, stacked on a shelf whose top is at y = 1, over the floor.
struct SleepingStack {
    static constexpr float kShelfTop = 1;
    Node& Shelf = SceneRoot().AddChild("shelf", {.Position = {0, kShelfTop - 0.5f, 0}});
    std::vector<Ref<RigidBody>> Coins;

    SleepingStack()
    {
        Shelf.Add<BoxCollider>(Vec3(1));
        for (int i = 0; i < 3; ++i) {
            Node& coin = AddCoin({.Position = {0, kShelfTop + kCoinThickness * (0.5f + static_cast<float>(i)), 0}});
            coin.Get<RigidBody>().CanSleep = true;
            Coins.emplace_back(coin.Get<RigidBody>());
        }
    }
    float HeightOf(int coin) const { return Coins.at(coin)->Node().Position().y; }
};

TEST(Physics, SleepingBodiesLieStillUntilSetGoingMovedOrLeftWithoutSupport)
{
    constexpr float kOnTheFloor = kCoinThickness / 2;
    TestApp app;
    AddFloor();
    SleepingStack stack;
    app.Run(2);
    EXPECT_NEAR(stack.HeightOf(2), SleepingStack::kShelfTop + 2.5f * kCoinThickness, 0.01f);
    EXPECT_EQ(stack.Coins.at(2)->Velocity, Vec3(0)) << "asleep, not merely slow";

    stack.Coins.at(2)->Velocity = {3, 0, 0};
    app.Run(1.5);
    EXPECT_NEAR(stack.HeightOf(2), kOnTheFloor, 0.02f) << "set going, it slid off and fell";

    stack.Coins.at(1)->Node().SetPosition({-2, 2, 0});
    app.Run(1.5);
    EXPECT_NEAR(stack.HeightOf(1), kOnTheFloor, 0.02f) << "put in the air, it fell";

    stack.Shelf.SetActive(false);
    app.Run(1.5);
    EXPECT_NEAR(stack.HeightOf(0), kOnTheFloor, 0.02f) << "its shelf gone, it fell";
}

}  // namespace
}  // namespace engine
