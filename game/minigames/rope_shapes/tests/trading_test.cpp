#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "game/minigames/rope_shapes/scene/pieces.h"

namespace game::rope_shapes {
namespace {

using PinType = ShapeRope::PinType;

/// Two ropes side by side, and whether their contacts should trade posts.
struct Pairing {
    PinType Left = PinType::Main;
    PinType Right = PinType::Main;
    bool Trades = true;
};

class Trading : public testing::TestWithParam<Pairing> {
protected:
    ShapeRope& AddRope(float x, PinType type)
    {
        ShapeRope& rope = AddShapeRope(engine::SceneRoot(), {.Type = type, .PostX = x, .HandleX = x, .Slack = 0.3f});
        rope.Exchanged.Add(&engine::SceneRoot(), [this](ShapeRope& /*other*/) { ++Exchanges; });
        return rope;
    }

    /// Carries the handle there and gives the rope time to hang still.
    void MoveHandle(ShapeRope& rope, float x)
    {
        rope.EndPoint->SetPosition({x, kHandleHeight, kRopeDepth});
        App.Run(1);
    }

    static engine::Node* PostOf(const ShapeRope& rope) { return rope.Pin.Start.Attach->Target.Get(); }

    engine::TestApp App;
    /// Heard on both ropes, so two for each trade.
    int Exchanges = 0;
};

TEST_P(Trading, EachContactWithAMainRopeTradesTheTwoPostsOnce)
{
    ShapeRope& left = AddRope(0, GetParam().Left);
    ShapeRope& right = AddRope(1, GetParam().Right);
    App.Run(1);
    ASSERT_EQ(Exchanges, 0);

    // The right rope's handle is carried across the left rope, and later back.
    MoveHandle(right, -1);
    const int trades = GetParam().Trades ? 1 : 0;
    EXPECT_EQ(Exchanges, 2 * trades);
    EXPECT_EQ(PostOf(left), trades ? right.StartPoint.Get() : left.StartPoint.Get());
    EXPECT_EQ(PostOf(right), trades ? left.StartPoint.Get() : right.StartPoint.Get());

    MoveHandle(right, 1);
    EXPECT_EQ(Exchanges, 4 * trades);
    EXPECT_EQ(PostOf(left), left.StartPoint.Get());
    EXPECT_EQ(PostOf(right), right.StartPoint.Get());
}

INSTANTIATE_TEST_SUITE_P(, Trading,
                         testing::Values(Pairing{PinType::Main, PinType::Main, true},
                                         Pairing{PinType::Main, PinType::Other, true},
                                         Pairing{PinType::Other, PinType::Main, true},
                                         Pairing{PinType::Other, PinType::Other, false}));

}  // namespace
}  // namespace game::rope_shapes
