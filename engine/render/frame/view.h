#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

class Camera;

/// One bit for each side of the view that a point in clip space lies beyond; none for a point in sight.
unsigned SidesBeyond(Vec4 clip);

/// Where a pass looks from: a camera, or the sun.
struct View {
    Mat4 WorldToClip{1};
    /// A point, or with w = 0 the direction towards a viewer who is infinitely far away.
    Vec4 Viewer{0};
    Vec3 Position{0};
    Quat Rotation = kNoRotation;

    static View Of(const Camera& camera);
    /// The sun's view of what the camera sees up to a distance. It moves by whole texels, so shadows do not crawl.
    static View OfSun(Vec3 towardsSun, const Camera& camera, float distance, int texels);

    /// The part of the picture, from -1 to 1, that a placed box may cover; nothing if it is out of sight.
    std::optional<Rect> Covered(const Bounds& box, const Mat4& world) const;
    /// Whether a placed box lies wholly in sight, with no part beyond any side of the view.
    bool Holds(const Bounds& box, const Mat4& world) const;
    /// Whether any of what a placed box passes through, on its way along an offset in the world, may be in sight
    /// nearer than a depth.
    bool MaySeeSweep(const Bounds& box, const Mat4& world, Vec3 offset, float farthest) const;
    /// The share of the picture's height that one unit of the world takes up at this point.
    float ApparentSize(Vec3 point) const;
    /// The share of the picture's height that one unit of a placed thing takes up.
    float ApparentUnit(const Mat4& world) const;
    /// The most that a unit of a placed box takes up, along any of its axes and at any of its corners.
    float LargestApparentUnit(const Bounds& box, const Mat4& world) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - Position, Rotation * kForward); }
};

}  // namespace engine
