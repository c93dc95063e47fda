/*
 * Builds the matrices that a camera or the sun looks through, and answers what a placed box covers
 * or how large it appears in them. The visibility tests take a box's eight corners to clip space
 * and combine the side bits of each corner. A bit shared by all corners proves that the box is out
 * of sight, while no bit on any corner proves that it is wholly in sight. Between the two, a box
 * counts as possibly visible.
 */
#include "engine/render/frame/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr int kBoxCorners = 8;
/// Things this much nearer to the sun than anything in view still cast their shadows into it.
constexpr float kCasterReach = 20;
/// The shadow map's extent changes in steps of this share of the shadow distance as the camera turns.
constexpr float kExtentStep = 1.0f / 16;

// Each bit of the number picks the greater end of one axis: corner 5 takes the greatest x and z
// but the least y.
Vec3 CornerOf(const Bounds& box, int corner)
{
    return {corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y, corner & 4 ? box.Max.z : box.Min.z};
}

}  // namespace

unsigned SidesBeyond(Vec4 clip)
{
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The first axis ends up in the highest bits. With w = 1, an x of -2 and a z of 2 give 16
        // and 2, and so 18.
        sides = sides << 2 | (clip[axis] < -clip.w ? 1U : 0U) | (clip[axis] > clip.w ? 2U : 0U);
    }
    return sides;
}

View View::Of(const Camera& camera)
{
    const Node& node = camera.Node();
    return {camera.ProjectionMatrix() * camera.ViewMatrix(),
            camera.IsOrthographic ? Vec4(-node.Forward(), 0) : Vec4(node.Position(), 1), node.Position(),
            node.Rotation()};
}

View View::OfSun(Vec3 towardsSun, const Camera& camera, float distance, int texels)
{
    const Quat rotation = LookRotation(-towardsSun);
    // Only the rotation counts here, so the sun's space keeps its origin at the world's and its
    // texel grid does not follow the camera.
    const Mat4 worldToSun = glm::inverse(Compose(Vec3(0), rotation, Vec3(1)));

    // Here x and y are shares of the viewport and z is a distance from the camera, so the corners
    // are those of the visible volume.
    const Bounds slice{{0, 0, camera.NearPlane}, {1, 1, distance}};
    Bounds seen{Vec3(kHuge), Vec3(-kHuge)};
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Vec3 point(worldToSun * Vec4(camera.ViewportToWorld(CornerOf(slice, corner)), 1));
        seen = {glm::min(seen.Min, point), glm::max(seen.Max, point)};
    }

    const float step = distance * kExtentStep;
    // At a distance of 64 the step is 4, and a width of 50 becomes 52. While the extent stays on
    // one step, texels keep their size and the rounding below keeps to the same grid.
    const Vec2 extent = (glm::floor(Vec2(seen.Size()) / step) + 1.0f) * step;
    const Vec2 texel = extent / static_cast<float>(texels);
    const Vec2 low = glm::round((Vec2(seen.Center()) - extent / 2.0f) / texel) * texel;
    const Vec2 high = low + extent;
    return {glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.Min.z - kCasterReach, seen.Max.z) * worldToSun,
            Vec4(towardsSun, 0), Vec3(0), rotation};
}

float View::ApparentSize(Vec3 point) const
{
    // How far one unit upwards moves a point in clip space, before the division by w. The picture
    // is 2 high there, hence the half: a value of 1.5 at a w of 3 gives 0.25.
    const float halfHeights = (WorldToClip * Vec4(Rotation * kUp, 0)).y;
    return halfHeights / 2 /
           std::max(std::abs((WorldToClip * Vec4(point, 1)).w), std::numeric_limits<float>::epsilon());
}

float View::ApparentUnit(const Mat4& world) const
{
    return ApparentSize(Vec3(world[3])) * glm::length(Vec3(world[1]));
}

float View::LargestApparentUnit(const Bounds& box, const Mat4& world) const
{
    const Mat4 toClip = WorldToClip * world;
    const Vec3 depthPerUnit(toClip[0].w, toClip[1].w, toClip[2].w);
    // Clip w changes evenly across the box, so half its size along each axis, weighted by the
    // change per unit, leads from the centre to the nearest corner. A centre at 10 with a reach of
    // 2 gives 8. A box that reaches behind the viewer gives 0 or less, which the floor below turns
    // into a huge size.
    const float nearest = (toClip * Vec4(box.Center(), 1)).w - glm::dot(glm::abs(depthPerUnit), box.Size()) / 2;
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    const float halfHeights = (WorldToClip * Vec4(Rotation * kUp, 0)).y * scale;
    return halfHeights / 2 / std::max(nearest, std::numeric_limits<float>::epsilon());
}

std::optional<Rect> View::Covered(const Bounds& box, const Mat4& world) const
{
    const Mat4 toClip = WorldToClip * world;
    unsigned allBeyond = ~0U;
    bool reachesBehind = false;
    Rect covered{Vec2(kHuge), Vec2(-kHuge)};
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Vec4 clip = toClip * Vec4(CornerOf(box, corner), 1);
        allBeyond &= SidesBeyond(clip);
        if (clip.w > 0) {
            const Vec2 point = Vec2(clip) / clip.w;
            covered = {glm::min(covered.Min, point), glm::max(covered.Max, point)};
        } else {
            // Dividing by a w of 0 or less would put the corner in a false place, so the whole
            // picture is assumed to be covered instead.
            reachesBehind = true;
        }
    }
    if (allBeyond != 0) {
        return std::nullopt;
    }
    return reachesBehind ? Rect{Vec2(-1), Vec2(1)} : Rect{glm::max(covered.Min, -1.0f), glm::min(covered.Max, 1.0f)};
}

bool View::Holds(const Bounds& box, const Mat4& world) const
{
    const Mat4 toClip = WorldToClip * world;
    unsigned anyBeyond = 0;
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        // One corner beyond one side is enough to fail, unlike in the tests that combine with a
        // bitwise and.
        anyBeyond |= SidesBeyond(toClip * Vec4(CornerOf(box, corner), 1));
    }
    return anyBeyond == 0;
}

bool View::MaySeeSweep(const Bounds& box, const Mat4& world, Vec3 offset, float farthest) const
{
    // What the box passes through is the hull of its corners at both ends, so it is out of sight if they all lie beyond
    // one side, or all further away than the depth.
    unsigned allBeyond = ~0U;
    float nearest = kHuge;
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Vec3 start(world * Vec4(CornerOf(box, corner), 1));
        for (const Vec3& point : {start, start + offset}) {
            // A box that starts beyond the left side and ends beyond the right shares no bit, so
            // it is kept, as it may cross the view on its way.
            allBeyond &= SidesBeyond(WorldToClip * Vec4(point, 1));
            nearest = std::min(nearest, DepthOf(point));
        }
    }
    return allBeyond == 0 && nearest < farthest;
}

}  // namespace engine
