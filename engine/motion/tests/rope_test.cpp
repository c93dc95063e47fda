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

TEST_F(Ropes, AnotherRopeThatComesWithinReachIsNoticedOnceAContactByBoth)
{
    // A short rope above the hanging one, which its end is then pulled down through, and up again.
    Node& top = SceneRoot().AddChild("Top", {{0.3f, 3, 0}});
    Node& above = SceneRoot().AddChild("Above", {{0.3f, 2, 0}});
    Node& below = SceneRoot().AddChild("Below", {{0.3f, -4, 0}});
    Rope& other = SceneRoot().AddChild("Other").Add<Rope>(1.2f);
    other.Node().Add<RopeAttachment>(RopeAttachment::kStart, top);
    auto& otherEnd = other.Node().Add<RopeAttachment>(RopeAttachment::kEnd, above);
    Cord.Reach = other.Reach = 0.05f;
    std::vector<const Rope*> heardByCord;
    std::vector<const Rope*> heardByOther;
    Cord.ContactEntered.Add(&SceneRoot(), [&](Rope& rope) { heardByCord.push_back(&rope); });
    other.ContactEntered.Add(&SceneRoot(), [&](Rope& rope) { heardByOther.push_back(&rope); });
    App.Run(1);
    EXPECT_TRUE(heardByCord.empty());

    // Its end follows whatever it is tied to now.
    EXPECT_EQ(otherEnd.Target.Get(), &above);
    otherEnd.Target = below;
    App.Run(2);
    EXPECT_NEAR(other.Points().back().y, -4, 1e-3f);
    EXPECT_EQ(heardByCord, std::vector<const Rope*>{&other});
    EXPECT_EQ(heardByOther, std::vector<const Rope*>{&Cord});

    otherEnd.Target = above;
    App.Run(2);
    otherEnd.Target = below;
    App.Run(2);
    EXPECT_EQ(heardByCord.size(), 2);
    EXPECT_EQ(heardByOther.size(), 2);

    // Nothing touches a rope that reaches nowhere, however far the other reaches.
    otherEnd.Target = above;
    App.Run(2);
    Cord.Reach = 0;
    other.Reach = 1;
    otherEnd.Target = below;
    App.Run(2);
    EXPECT_EQ(heardByCord.size(), 2);
}

TEST(RopeContacts, TwoRopesTouchWithinTheirReachAndPartOnlyFartherOff)
{
    // Two taut ropes across each other, the one passing behind the other at a depth that the test chooses.
    TestApp app;
    auto addTautRope = [](Vec3 from, Vec3 to) -> Rope& {
        Rope& rope = SceneRoot().AddChild("Rope").Add<Rope>(0.5f);
        rope.Gravity = Vec3(0);
        rope.Drag = 40;  // so that it settles at once wherever it is moved, instead of springing through the other
        rope.Reach = 0.1f;
        rope.Node().Add<RopeAttachment>(RopeAttachment::kStart, SceneRoot().AddChild("From", {from}));
        rope.Node().Add<RopeAttachment>(RopeAttachment::kEnd, SceneRoot().AddChild("To", {to}));
        return rope;
    };
    addTautRope({-1, 0, 0}, {1, 0, 0});
    Rope& behind = addTautRope({0, 1, 1}, {0, -1, 1});
    int contacts = 0;
    behind.ContactEntered.Add(&SceneRoot(), [&contacts](Rope& /*other*/) { ++contacts; });
    auto placeAt = [&](float depth) {
        behind.Node().ForEach<RopeAttachment>([depth](RopeAttachment& tie) {
            Vec3 at = tie.Target->Position();
            tie.Target->SetPosition({at.x, at.y, depth});
        });
        app.Run(1);
    };

    const struct {
        float Depth;
        int Contacts;
    } moves[] = {{1, 0}, {0.15f, 1}, {0.3f, 1}, {0.15f, 1}, {0.5f, 1}, {0.15f, 2}};
    for (const auto& move : moves) {
        placeAt(move.Depth);
        EXPECT_EQ(contacts, move.Contacts) << "at a depth of " << move.Depth;
    }
}

}  // namespace
}  // namespace engine
