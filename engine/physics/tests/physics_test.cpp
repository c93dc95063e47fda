/*
 * Runs small scenes in the physics world and checks where bodies end up, which contacts are
 * reported and what rays hit. A test makes a TestApp first, then builds nodes with the Add helpers
 * and lets time pass with Run or Step. Witness notes contacts as strings in the order heard, and
 * Take hands them over and empties the list, so a later check sees just what happened since the
 * one before.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts that begin and end at its node.
class Witness : public Component, public IContactHandler {
public:
    int Stays = 0;
    Vec3 Normal{0};
    Vec3 RelativeVelocity{0};
    std::function<void(Collider&)> OnEnter = [](Collider&) {};

    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    void OnTriggerEnter(Collider& other) override
    {
        // Noted before OnEnter runs, since that handler may destroy the other node.
        _heard.push_back("enter " + other.Node().Name());
        OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("exit " + other.Node().Name()); }
    void OnCollisionEnter(const Collision& collision) override
    {
        _heard.push_back("hit " + collision.Other.Node().Name());
        Normal = collision.Normal;
        RelativeVelocity = collision.RelativeVelocity;
    }
    void OnCollisionExit(const Collision& collision) override
    {
        _heard.push_back("left " + collision.Other.Node().Name());
    }

private:
    std::vector<std::string> _heard;
};

/// A floor whose top is at y = 0.
Collider& AddFloor()
{
    return SceneRoot().AddChild("floor").Add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0));
}

template <class Shape = BoxCollider>
Node& AddBody(std::string name, Vec3 position)
{
    Node& node = SceneRoot().AddChild(std::move(name), {.Position = position});
    node.Add<Shape>();
    node.Add<RigidBody>();
    node.Add<Witness>();
    return node;
}

template <class Shape = BoxCollider>
Node& AddMovingTrigger(std::string name, Vec3 position)
{
    Node& node = AddBody<Shape>(std::move(name), position);
    node.Get<Collider>().IsTrigger = true;
    node.Get<RigidBody>().IsKinematic = true;
    return node;
}

// One triangle in the plane y = x. Its winding gives cross((9, 9, 18), (18, 18, 0)) = (-324, 324,
// 0), so the front looks up and towards -x, and a ball landing on it is sent towards -x.
MeshData Ramp()
{
    return {.Vertices = {{{-9, -9, -9}}, {{0, 0, 9}}, {{9, 9, -9}}}, .Indices = {0, 1, 2}};
}

TEST(Physics, TriggersNoticeEachOtherOnlyWhenOneHasABody)
{
    TestApp app;
    Node& zone = SceneRoot().AddChild("zone");
    zone.Add<BoxCollider>(Vec3(4)).IsTrigger = true;
    auto& witness = zone.Add<Witness>();
    // Contacts must reach a handler even while it is disabled.
    witness.SetEnabled(false);
    SceneRoot().AddChild("wall").Add<BoxCollider>();
    Node& ball = AddMovingTrigger<SphereCollider>("ball", {0, 0, 0});
    AddMovingTrigger<CapsuleCollider>("capsule", {0, 0, 0});

    app.Run(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("enter ball", "enter capsule"));
    EXPECT_GT(witness.Stays, 0);

    // The zone's corner is at (2, 2), and the ball's middle is 0.4 * sqrt(2) = 0.57 from it, just
    // more than the radius of 0.5.
    ball.SetPosition({2.4f, 2.4f, 0});  // the boxes around the two still overlap
    app.Run(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("exit ball"));
}

TEST(Physics, EnablingInsideFiresEnterAndDisablingFiresNoExit)
{
    TestApp app;
    auto& witness = AddMovingTrigger("zone", {0, 0, 0}).Get<Witness>();
    auto& guest = SceneRoot().AddChild("guest").Add<SphereCollider>();
    app.Run(0.1);

    // Off and on again with no step between still counts as a new contact: a second enter, with no
    // exit before it.
    guest.SetEnabled(false);
    guest.SetEnabled(true);
    app.Run(0.1);
    guest.Node().SetActive(false);
    app.Run(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("enter guest", "enter guest"));
}

TEST(Physics, ABodyLandsRestsAndIsSilentAboutTogglingKinematic)
{
    TestApp app;
    auto& floor = AddFloor().Node().Add<Witness>();
    AddMovingTrigger("zone", {0, 0.5f, 0});
    Node& crate = AddBody("crate", {0, 3, 0});
    auto& witness = crate.Get<Witness>();

    app.Run(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f);
    EXPECT_THAT(witness.Take(), ElementsAre("enter zone", "hit floor"));
    // The normal points towards the one who hears of the hit: up for the crate, down for the
    // floor.
    EXPECT_NEAR(witness.Normal.y, 1, 0.01f);
    EXPECT_NEAR(floor.Normal.y, -1, 0.01f);
    // A fall of 2.5 units under 9.81 ends at sqrt(2 * 9.81 * 2.5) = 7. The crate moves down, yet
    // the sign is plus, as this is the other's velocity seen from the listener.
    EXPECT_NEAR(witness.RelativeVelocity.y, 7, 0.4f);

    for (const bool isKinematic : {true, false}) {
        crate.Get<RigidBody>().IsKinematic = isKinematic;
        app.Run(0.2);
    }
    EXPECT_THAT(witness.Take(), IsEmpty());
}

TEST(Physics, ABodyFollowsItsNodeAndHearsForItsColliders)
{
    TestApp app;
    Node& cart = SceneRoot().AddChild("cart");
    cart.Add<RigidBody>().UsesGravity = false;
    auto& witness = cart.Add<Witness>();
    // The collider sits on a child, so its contacts must go up to the witness beside the cart's
    // body.
    cart.AddChild("bumper", {.Position = {0, 0, 2}}).Add<BoxCollider>();
    AddMovingTrigger("gate", {12, 5, 0});
    app.Run(0.1);

    Node& ferry = SceneRoot().AddChild("ferry", {.Position = {10, 0, 0}, .Euler = {0, 90, 0}});
    // The cart takes on the ferry's place and turn, which swings the bumper from (0, 0, 2) to (2,
    // 0, 0) off the ferry, thus to (12, 0, 0). Rising by 5 then puts it in the gate.
    cart.SetParent(ferry, Keep::LocalPose);
    app.Run(0.1);
    ferry.Translate({0, 5, 0});
    app.Run(0.1);
    EXPECT_LT(glm::distance(cart.Position(), Vec3(10, 5, 0)), 1e-3f);
    EXPECT_THAT(witness.Take(), ElementsAre("enter gate"));
}

TEST(Physics, IgnoredPairsAndLayersLetARestingBodyFallThrough)
{
    TestApp app;
    const Collider& floor = AddFloor();
    Node& ignored = AddBody<CapsuleCollider>("ignored", {-3, 1, 0});
    Node& relayered = AddBody<SphereCollider>("relayered", {0, 0.5f, 0});
    Node& forgiven = AddBody("forgiven", {3, 0.5f, 0});
    Physics::SetLayersCollide(10, kDefaultLayer, false);
    Physics::IgnoreCollision(floor, forgiven.Get<Collider>());
    // The pair is named in the other order here, so the rule must not depend on which collider
    // comes first.
    Physics::IgnoreCollision(forgiven.Get<Collider>(), floor, false);
    app.Run(3);

    // Both lie on the floor by now, so the change must end a contact that already holds them. In
    // the second that follows, a free fall covers about 4.9 units, enough to pass -3.
    Physics::IgnoreCollision(ignored.Get<Collider>(), floor);
    relayered.SetLayer(10);
    app.Run(1);
    EXPECT_LT(ignored.Position().y, -3);
    EXPECT_LT(relayered.Position().y, -3);
    EXPECT_NEAR(forgiven.Position().y, 0.5f, 0.01f);
}

TEST(Physics, PushesRespectMassAndFrozenAxes)
{
    TestApp app;
    Node& puck = AddBody("puck", {0, 0, 0});
    auto& body = puck.Get<RigidBody>();
    body.Mass = 2;
    body.FrozenPosition = {false, true, false};
    body.FrozenRotation = {true, false, true};

    // 4 / 2 gives a speed of 2 along x, thus x = 2 after a second. The y part is lost to the
    // frozen axis, which also keeps gravity out.
    body.AddForce({4, 4, 0}, ForceMode::Impulse);
    // A unit cube of mass 2 has an inertia of 2 / 6 = 1/3, so this impulse turns it at 1 radian a
    // second about y; the margin below leaves room for angular drag.
    body.AddTorque(Vec3(1.0f / 3), ForceMode::Impulse);
    app.Run(1);
    EXPECT_LT(glm::distance(puck.Position(), Vec3(2, 0, 0)), 0.05f);
    EXPECT_NEAR(puck.Euler().y, glm::degrees(1.0f), 3);
    EXPECT_NEAR(puck.Up().y, 1, 1e-4f);
}

TEST(Physics, AKinematicBodyShovesADynamicOneAndAMeshCarriesABall)
{
    TestApp app;
    AddFloor();
    Node& crate = AddBody("crate", {1.2f, 0.5f, 0});
    Node& plough = AddBody("plough", {0, 0.5f, 0});
    plough.Get<RigidBody>().IsKinematic = true;
    SceneRoot().AddChild("ramp", {.Position = {0, 50, 0}}).Add<MeshCollider>(Ramp());
    Node& ball = AddBody<SphereCollider>("ball", {0, 51, 0});

    for (int frame = 0; frame < 60; ++frame) {
        plough.Translate({0.08f, 0, 0});
        app.Step();
    }
    EXPECT_GT(crate.Position().x, plough.Position().x + 0.8f);
    EXPECT_LT(ball.Position().x, -1);
}

TEST(Physics, ATallStackStandsUnderStrongGravity)
{
    TestApp app;
    Physics::SetGravity(Physics::Gravity() * 5.5f);
    AddFloor();
    Ref<Node> top;
    for (int i = 0; i < 20; ++i) {
        top = AddBody("block", {0, 0.5f + i, 0});
        // With sideways motion and turning frozen the stack cannot topple, so what is measured is
        // how far the blocks sink into each other.
        top->Get<RigidBody>().FrozenPosition = {true, false, true};
        top->Get<RigidBody>().FrozenRotation = glm::bvec3(true);
    }

    app.Run(3);
    EXPECT_NEAR(top->Position().y, 19.5f, 0.15f);
    EXPECT_NEAR(top->Get<RigidBody>().Velocity.y, 0, 0.3f);
}

// Friction against the way a point slides alone must still bring a slide to rest where friction both ways does,
// without turning it aside, and hold a body on a slope.
TEST(Physics, FrictionAlongOneDirectionStopsASlideAndHoldsOnASlopeAsAlongTwo)
{
    constexpr Vec3 kThrow{3, 0, 2};
    constexpr float kSlopeDegrees = 20;
    std::vector<Vec3> stops;
    for (const int directions : {2, 1}) {
        TestApp app;
        Physics::SetFrictionDirections(directions);
        AddFloor();
        Node& slider = AddBody("slider", {0, 0.5f, 0});
        slider.Get<RigidBody>().Velocity = kThrow;
        SceneRoot()
            .AddChild("slope", {.Position = {20, 0, 0}, .Euler = {0, 0, kSlopeDegrees}})
            .Add<BoxCollider>(Vec3(6, 1, 6));
        // The slope's face is 0.5 from its middle and the crate's middle 0.5 above that, which
        // makes 1 along the tilted up axis.
        const Vec3 onSlope = Vec3(20, 0, 0) + FromEuler({0, 0, kSlopeDegrees}) * Vec3(0, 1, 0);
        Node& rester = AddBody("rester", onSlope);
        rester.SetEuler({0, 0, kSlopeDegrees});

        app.Run(2);
        const Vec3 stop = slider.Position() * Vec3(1, 0, 1);
        EXPECT_LT(glm::length(slider.Get<RigidBody>().Velocity), 0.01f) << directions;
        // The cross product with a unit direction gives the distance from the line of the throw.
        EXPECT_NEAR(glm::length(glm::cross(Normalized(kThrow), stop)), 0, 0.03f) << directions << " turned aside";
        EXPECT_LT(glm::distance(rester.Position(), onSlope), 0.03f) << directions << " slid down the slope";
        stops.push_back(stop);
    }
    EXPECT_LT(glm::distance(stops.at(0), stops.at(1)), 0.1f);
    // Two bodies that never moved would agree as well, so the slide must have some length.
    EXPECT_GT(glm::length(stops.at(0)), 0.5f);
}

TEST(Physics, FrictionDirectionsAreOneOrTwo)
{
    TestApp app;
    EXPECT_EQ(Physics::FrictionDirections(), Physics::kUsualFrictionDirections);
    Physics::SetFrictionDirections(0);
    EXPECT_EQ(Physics::FrictionDirections(), 1);
    Physics::SetFrictionDirections(3);
    EXPECT_EQ(Physics::FrictionDirections(), 2);
}

TEST(Physics, RaysSeeTheSceneAsItIsWhileTimeStandsStill)
{
    TestApp app;
    Time::SetScale(0);
    Node& far = SceneRoot().AddChild("far", {.Position = {0, 0, 500}});
    far.Add<BoxCollider>();
    Node& near = AddMovingTrigger<SphereCollider>("near", {9, 0, 5}).SetLayer(3);
    SceneRoot().AddChild("around the origin").Add<BoxCollider>(Vec3(3));
    const Ray ray;
    // The ray starts inside the box around the origin, which does not count as a hit, and the
    // sphere is 9 units aside; that leaves the far box.
    EXPECT_EQ(Physics::RaycastAll(ray, std::numeric_limits<float>::infinity()).size(), 1U);

    near.SetPosition({0, 0, 5}).SetLocalScale({1, 4, 1});
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2U);
    // The scale of 4 along y widens the sphere along z too: its radius is 0.5 * 4 = 2, so its
    // front lies at 5 - 2 = 3.
    EXPECT_NEAR(hits[0].Distance, 3, 0.01f);
    EXPECT_NEAR(hits[1].Point.z, 499.5f, 0.01f);
    EXPECT_NEAR(hits[1].Normal.z, -1, 0.01f);
    EXPECT_EQ(&Physics::Raycast(ray, Physics::kFar, ~MaskOf(3))->Collider->Node(), &far);
    EXPECT_FALSE(Physics::Raycast(ray, 2.9f));

    near.Destroy();
    far.SetPosition({0.1f, 0, 5}).SetLocalScale(0);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(Physics, AHandlerMayDestroyAnythingAndCastRays)
{
    TestApp app;
    Node& coin = AddMovingTrigger("coin", {0, 0, 0});
    auto& first = AddMovingTrigger("first", {-0.8f, 0, 0}).Get<Witness>();
    auto& second = AddMovingTrigger("second", {0.8f, 0, 0}).Get<Witness>();
    coin.Get<Witness>().OnEnter = [&coin](Collider&) {
        coin.Destroy();
        // Of the three boxes just the coin crosses x = 0, so the ray misses only if the destroyed
        // collider is gone at once, within the same step.
        EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, kForward}));
    };

    app.Run(0.1);
    // The contact being reported still reaches its other side; the coin's next one is dropped.
    EXPECT_THAT(first.Take(), ElementsAre("enter coin"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST(Physics, TheSameHeapFallsTheSameWayTwice)
{
    const auto dropHeap = [] {
        TestApp app;
        AddFloor();
        std::vector<Ref<Node>> heap;
        for (int i = 0; i < 100; ++i) {
            const Vec3 position = Random().InsideUnitSphere() * 3.0f + Vec3(0, 4, 0);
            heap.emplace_back(i % 2 == 0 ? AddBody("crate", position) : AddBody<CapsuleCollider>("pill", position));
        }
        app.Run(3);
        std::vector<Vec3> places;
        for (const Ref<Node>& node : heap) {
            EXPECT_GT(node->Position().y, 0.4f);
            places.push_back(node->Position());
        }
        return places;
    };

    // Compared with exact equality, so even the smallest difference in the order of work or in the
    // random places shows up.
    EXPECT_TRUE(dropHeap() == dropHeap());
}

}  // namespace
}  // namespace engine
