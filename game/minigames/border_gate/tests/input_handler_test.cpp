/*
 * Drives an InputHandler with a simulated finger over a small scene of a camera, a touch area and
 * one crate. The crate counts the calls it gets, while its position shows whether the handler
 * moved it. The single test runs four drags in a row, so each part starts from the position and
 * the counts that the last one left.
 */
#include "game/minigames/border_gate/rules/input_handler.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace game::border_gate {
namespace {

using engine::TouchFeed;
using engine::Vec3;

/// Counts what it is told, and may refuse to be moved.
class Crate : public engine::Component, public IInteractable {
public:
    bool IsDraggable = true;
    int Downs = 0;
    int Drags = 0;
    int Ups = 0;

    void OnPointerDown() override { ++Downs; }
    void OnPointerUp() override { ++Ups; }
    void OnDrag() override { ++Drags; }
    bool AllowInteract() override { return true; }
    bool Draggable() override { return IsDraggable; }
};

class GateInput : public testing::Test {
protected:
    GateInput()
    {
        // Looks down at the crate from behind and above, so that world points differing in height
        // or in depth land on different screen points.
        camera.Node().SetLocalPosition({0, 4, -10}).SetLocalEuler({20, 0, 0});
        handler.Camera = camera;
        // Picking needs a collider to hit; the crate has none by itself.
        crate.Node().Add<engine::BoxCollider>();
    }

    // Drops the depth and keeps the screen position alone.
    engine::Vec2 ScreenOf(Vec3 point) { return engine::Vec2(camera.WorldToScreen(point)); }

    /// Presses on the crate, drags to the screen point of a world point, and lets go.
    void DragTo(Vec3 point)
    {
        // A step follows each touch change, so that press, drag and release reach the handler in
        // separate frames and count once each.
        TouchFeed::Press(0, ScreenOf(crate.Node().Position()));
        app.Step();
        TouchFeed::Move(0, ScreenOf(point));
        app.Step();
        TouchFeed::Release(0);
        app.Step();
    }

    // Declared before the members below, since members are built in order and those add their
    // nodes to the scene.
    engine::TestApp app;
    engine::Camera& camera = engine::SceneRoot().AddChild("Camera").Add<engine::Camera>();
    InputHandler& handler = engine::AddTouchArea(engine::AddCanvas(engine::SceneRoot(), "Canvas", 0).Node(), "Area")
                                .Node()
                                .Add<InputHandler>();
    Crate& crate = engine::SceneRoot().AddChild("Crate").Add<Crate>();
};

TEST_F(GateInput, DragsWhatItPicksInTheWayAskedAndLetsItGo)
{
    handler.PositionSetType = PositionSetType::Free;
    DragTo({1, 0.5f, 0});
    EXPECT_NEAR(crate.Node().Position().x, 1, 0.05f);
    EXPECT_EQ(std::tuple(crate.Downs, crate.Drags, crate.Ups), std::tuple(1, 1, 1));

    handler.PositionSetType = PositionSetType::StaticY;
    handler.StaticYClampZ = true;
    handler.StaticYClampZMax = 1;
    const float height = crate.Node().Position().y;
    // Asks for 3 further along z with the limit at 1, so the crate must stop at exactly 1 while
    // its height stays as it was.
    DragTo(crate.Node().Position() + Vec3(0, 0, 3));
    EXPECT_NEAR(crate.Node().Position().y, height, 1e-3f);
    EXPECT_EQ(crate.Node().Position().z, 1);

    // Refusing to be dragged stops only the movement: the crate is still picked and let go, which
    // brings Ups to 3.
    crate.IsDraggable = false;
    const Vec3 kept = crate.Node().Position();
    DragTo(kept + Vec3(-1, 0, 0));
    EXPECT_EQ(crate.Node().Position(), kept);
    EXPECT_EQ(crate.Ups, 3);

    handler.Enabled = false;
    DragTo(kept + Vec3(-1, 0, 0));
    EXPECT_EQ(crate.Downs, 3) << "a disabled handler picks nothing";
}

}  // namespace
}  // namespace game::border_gate
