/*
 * Checks InputPositionUtil::ScreenToWorldPosition by projecting known points to the screen and
 * back, and by a ray that never meets the plane.
 */
#include "game/face/input_position_util.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/testing/test_app.h"

namespace game {
namespace {

/// A camera above the level plane, pitched down towards the origin.
class ScreenToWorld : public testing::Test {
protected:
    // The app must be declared before the camera, whose initializer already uses the scene root.
    engine::TestApp app;
    engine::Camera& camera = engine::SceneRoot().AddChild("Camera", {{0, 6, -8}, {30, 0, 0}}).Add<engine::Camera>();
};

TEST_F(ScreenToWorld, FindsThePointOfThePlaneAtItsHeightUnderAScreenPoint)
{
    // The points lie at heights 0, 0.5 and 1, so ignoring the height argument would fail.
    for (const engine::Vec3& point : {engine::Vec3(0, 0, 0), engine::Vec3(1.5f, 0.5f, 2), engine::Vec3(-2, 1, -1)}) {
        const engine::Vec2 screen(camera.WorldToScreen(point));
        const engine::Vec3 found = InputPositionUtil::ScreenToWorldPosition(screen, camera, point.y);
        EXPECT_LT(glm::distance(found, point), 1e-2f) << found.x << ", " << found.y << ", " << found.z;
    }
}

TEST_F(ScreenToWorld, ARayThatRunsLevelGivesItsOrigin)
{
    // Without its pitch the camera looks parallel to the plane at height 0, so the centre ray has
    // no crossing to return.
    camera.Node().SetLocalEuler({0, 0, 0});
    const engine::Vec2 centre = engine::Vec2(camera.WorldToScreen(camera.Node().Position() + engine::kForward * 5.0f));
    const engine::Vec3 found = InputPositionUtil::ScreenToWorldPosition(centre, camera, 0);
    EXPECT_LT(glm::distance(found, camera.ScreenPointToRay(centre).Origin), 1e-4f);
}

}  // namespace
}  // namespace game
