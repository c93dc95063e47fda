/*
 * Checks that a camera's conversions between world, viewport and screen agree with its matrices
 * and its rays, and that the sun's shadow view moves in whole texels as the camera moves. The
 * fixture runs each test twice, in perspective and orthographic, through its bool parameter. The
 * camera is tilted, turned and scaled, so a mistake in the pose does not cancel out.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/frame/view.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class CameraTest : public testing::TestWithParam<bool> {
protected:
    CameraTest() { _camera.IsOrthographic = GetParam(); }

    TestApp _app;
    // The app must be declared first, since the scene that the camera joins depends on it. The
    // scale of 3 must not leak into the view: a point ten units ahead is still expected at depth
    // 10.
    Camera& _camera = SceneRoot().AddChild("Camera", {{1, 6, -14}, {18, 10, 0}, Vec3(3)}).Add<Camera>();
};

TEST_P(CameraTest, ScreenPointsAgreeWithTheMatricesAndTheRays)
{
    for (const Vec3& point : {Vec3(0), Vec3(2, 1, 3), Vec3(-1, 4, -5)}) {
        const Vec3 screen = _camera.WorldToScreen(point);
        const Vec4 clip = _camera.ProjectionMatrix() * _camera.ViewMatrix() * Vec4(point, 1);
        const Ray ray = _camera.ScreenPointToRay(Vec2(screen));

        EXPECT_LT(glm::distance((Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), Vec2(screen)), 0.1f);
        EXPECT_LT(glm::distance(_camera.ScreenToWorld(screen), point), 1e-3f);
        // The cross product vanishes when the point lies along the ray.
        EXPECT_LT(glm::length(glm::cross(ray.Direction, point - ray.Origin)), 1e-3f);
    }
}

TEST_P(CameraTest, RightIsRightAndUpIsUpAndItsOwnPlaceIsNoNaN)
{
    const Node& node = _camera.Node();
    const Vec3 seen = _camera.WorldToViewport(node.Position() + node.Forward() * 10.0f + node.Right() + node.Up());

    EXPECT_GT(seen.x, seen.y);  // the picture is narrower than it is high
    EXPECT_GT(seen.y, 0.5f);
    EXPECT_NEAR(seen.z, 10, 1e-3f);
    EXPECT_TRUE(std::isfinite(_camera.WorldToScreen(node.Position()).x));
}

TEST_P(CameraTest, TheShadowMapMovesByWholeTexels)
{
    constexpr int kTexels = 1024;
    const auto texelOfOrigin = [&] {
        // Column 3 is where the world's origin lands in clip space; 1024 / 2 texels to a clip unit
        // turns that into texels.
        return Vec2(View::OfSun(Normalized(Vec3(-1, 2, -1)), _camera, 30, kTexels).WorldToClip[3]) * (kTexels / 2.0f);
    };
    const Vec2 before = texelOfOrigin();
    _camera.Node().Translate({0.377f, 0.05f, 1.234f});
    const Vec2 moved = texelOfOrigin() - before;

    // Without a real move, the whole-texel check below would pass for a map that stood still.
    EXPECT_GT(glm::length(moved), 1);
    EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraTest, testing::Bool());

}  // namespace
}  // namespace engine
