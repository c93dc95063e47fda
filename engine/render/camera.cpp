/*
 * Converts points between world, viewport and screen, and builds the matrices for drawing. Both
 * directions go through the camera's unscaled frame and the same half view size, so they undo each
 * other. An enabled camera joins the application's roster of cameras.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/render/assets.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float AspectOf(const Camera& camera)
{
    // A render target of 512x256 gives an aspect of 2; without a target, or with one of no height,
    // the screen's aspect applies.
    const Vec2 size = camera.Target ? Vec2(camera.Target.Asset()->TargetSize) : Vec2(0);
    return size.y > 0 ? size.x / size.y : Screen::Aspect();
}

/// Half the width and height of what the camera sees at a distance; negative behind it, and never zero.
Vec2 HalfViewAt(const Camera& camera, float distance)
{
    const float height =
        camera.IsOrthographic ? camera.OrthographicSize : distance * std::tan(glm::radians(camera.FieldOfView) / 2);
    // With a field of view of 90 degrees and an aspect of 2, a distance of 10 gives (20, 10). The
    // tiny minimum keeps WorldToViewport from dividing by zero for a point level with the camera.
    return Vec2(AspectOf(camera), 1) * (std::abs(height) < kTiny ? kTiny : height);
}

/// A camera ignores its node's scale.
Mat4 FrameOf(const Camera& camera)
{
    return Compose(camera.Node().Position(), camera.Node().Rotation(), Vec3(1));
}

}  // namespace

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 pixelsAndDistance) const
{
    return ViewportToWorld(pixelsAndDistance / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen(ViewMatrix() * Vec4(point, 1));
    // With that view, a point at (5, 5, 10) in camera space lands at (0.625, 0.75).
    return {Vec2(seen) / HalfViewAt(*this, seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 fractionsAndDistance) const
{
    const float distance = fractionsAndDistance.z;
    const Vec2 across = (Vec2(fractionsAndDistance) * 2.0f - 1.0f) * HalfViewAt(*this, distance);
    return Vec3(FrameOf(*this) * Vec4(across, distance, 1));
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const
{
    // Joining the same pixel on the near and far planes suits both projections: orthographic rays
    // come out parallel.
    const Vec3 start = ScreenToWorld({pixels, NearPlane});
    return {start, Normalized(ScreenToWorld({pixels, FarPlane}) - start)};
}

Mat4 Camera::ViewMatrix() const
{
    return glm::inverse(FrameOf(*this));
}

Mat4 Camera::ProjectionMatrix() const
{
    // A perspective frustum needs a near plane above zero, while an orthographic one does not.
    const float nearest = IsOrthographic ? NearPlane : std::max(NearPlane, kTiny);
    // Keeps the depth range from being empty or reversed.
    const float farthest = std::max(FarPlane, nearest + 1);
    // The frustum's sides are given at its near plane, so the half view is taken there.
    const Vec2 half = HalfViewAt(*this, nearest);
    return IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

void Camera::OnEnable()
{
    AppState<Roster<Camera>>().Join(*this);
}

}  // namespace engine
