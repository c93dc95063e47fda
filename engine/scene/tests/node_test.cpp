/*
 * Checks world placement, reparenting and searches on small trees, without stepping the app. World
 * values are compared through Near, with its small tolerance, because they come out of chained
 * float transforms.
 */
#include <gtest/gtest.h>

#include "engine/testing/near.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class Marker : public Component {};

TEST(Node, FollowsItsAncestorsAndKeepsItsPlaceUnderANewParent)
{
    const TestApp app;
    Node& arm = SceneRoot().AddChild("Arm", {.Position = {1, 0, 0}, .Euler = {0, 90, 0}, .Scale = Vec3(2)});
    Node& finger = arm.AddChild("Hand").AddChild("Finger", {.Position = {0, 0, 1}});
    // The arm doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own (1, 0, 0).
    EXPECT_TRUE(Near(finger.Position(), {3, 0, 0}));

    arm.Translate(kUp);
    EXPECT_TRUE(Near(finger.Position(), {3, 1, 0}));

    finger.SetParent(SceneRoot().AddChild("Other", {.Position = {5, 5, 5}, .Euler = {30, 0, 0}, .Scale = Vec3(4)}));
    EXPECT_TRUE(Near(finger.Position(), {3, 1, 0}));
    EXPECT_TRUE(Near(finger.Forward(), kRight));
    EXPECT_TRUE(Near(finger.WorldScale(), Vec3(2)));
    EXPECT_THROW(finger.Parent()->SetParent(finger), std::logic_error);
}

TEST(Node, AParentScaledToNothingMakesNoNan)
{
    const TestApp app;
    Node& nothing = SceneRoot().AddChild("Nothing", {.Scale = Vec3(0)});
    Node& child = SceneRoot().AddChild("Child").SetParent(nothing).SetPosition({1, 2, 3}).LookAt(Vec3(0));

    nothing.SetLocalScale(1);

    // With a scale of zero there is no way back from a world position to a local one, so the child
    // ends up at its parent's origin instead of at NaN.
    EXPECT_TRUE(Near(child.Position(), Vec3(0)));
    EXPECT_TRUE(Near(child.Forward(), kForward));
}

TEST(Node, SearchesGoByEachNodesOwnFlagAndSkipTheDestroyed)
{
    const TestApp app;
    Node& root = SceneRoot().AddChild("Root").SetActive(false);
    root.AddChild("Shown").Add<Marker>();
    root.AddChild("Hidden").SetActive(false).AddChild("Below").Add<Marker>();
    // No frame runs after this, so the node is marked but not yet freed when the searches pass
    // over it.
    root.AddChild("Gone").Add<Marker>().Node().Destroy();

    EXPECT_EQ(root.FindAllInChildren<Marker>().size(), 1U);
    EXPECT_EQ(root.FindAllInChildren<Marker>(Search::IncludeInactive).size(), 2U);
    EXPECT_EQ(root.Find("Gone"), nullptr);
    EXPECT_THROW(root.Child(2), std::out_of_range);
}

}  // namespace
}  // namespace engine
