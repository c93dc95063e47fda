/*
 * Sweeps a circle along a path to make tubes, rods and bends. HoopsAlong samples the path into
 * hoops, CloseEnds adds domes or joins a loop, and Tube lays a vertex grid over the result, one
 * row to a hoop. Each hoop carries on from the one before, so they have to be built in order along
 * the spine.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"
#include "engine/render/vertex_grid.h"

namespace engine::shapes {
namespace {

/// One circle of vertices around the spine.
struct Hoop {
    Vec3 Center{0};
    float Radius = 0;
    Vec3 Along = kUp;
    /// Where the circle's first vertex lies.
    Vec3 Across = kRight;
    /// The normals lean this far along the spine: 0 on a cylinder, 1 at the tip.
    float Lean = 0;
};

/// The direction at right angles to the spine that is nearest to the last one, so that the tube never twists.
Vec3 CarryAcross(Vec3 across, Vec3 along)
{
    Vec3 carried = across - along * glm::dot(across, along);
    // The spine has turned onto the old direction and left almost nothing to normalize. The new
    // one starts from an axis that the spine does not follow.
    if (glm::length(carried) < 0.01f) {
        carried = glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kRight);
    }
    return Normalized(carried);
}

std::vector<Hoop> HoopsAlong(const TubePath& path, int segments)
{
    constexpr float kStep = 0.01f;

    std::vector<Hoop> hoops;
    Hoop hoop{.Across = kForward};
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const TubePoint here = path(t);
        const TubePoint before = path(Clamp01(t - kStep));
        const TubePoint after = path(Clamp01(t + kStep));
        // Where the path stands still there is no direction to measure, so the hoop keeps the last
        // one's heading and lean.
        if (const float run = glm::distance(before.Position, after.Position); run > 0) {
            const float narrowing = before.Radius - after.Radius;
            hoop.Along = (after.Position - before.Position) / run;
            // Narrowing by 0.3 over a run of 0.4 leans 0.3 / 0.5 = 0.6, which leaves 0.8 of the
            // normal pointing outward.
            hoop.Lean = narrowing / std::hypot(run, narrowing);
        }
        hoop.Center = here.Position;
        hoop.Radius = here.Radius;
        hoop.Across = CarryAcross(hoop.Across, hoop.Along);
        hoops.push_back(hoop);
    }
    return hoops;
}

/// A hoop of the dome that closes an end, at this sine of its latitude.
Hoop OnDome(Hoop end, float sine)
{
    end.Center += end.Along * (end.Radius * sine);
    end.Radius *= std::sqrt(1 - sine * sine);
    end.Lean = sine;
    return end;
}

void CloseEnds(std::vector<Hoop>& hoops, int sides)
{
    constexpr float kHalfway = 0.7f;
    constexpr int kFewestSidesForADome = 6;

    // Copies and not references, because the insertions below move the hoops.
    const Hoop first = hoops.front();
    const Hoop last = hoops.back();
    // The path has come back to its start. Reusing the first hoop makes the seam fit exactly,
    // whatever turn the circle gained on the way. The size check keeps a very short rod from
    // passing for a loop and losing its domes.
    if (hoops.size() > 3 && glm::distance(first.Center, last.Center) < 1e-4f) {
        hoops.back() = first;
        return;
    }
    if (sides >= kFewestSidesForADome) {
        hoops.insert(hoops.begin(), OnDome(first, -kHalfway));
        hoops.push_back(OnDome(last, kHalfway));
    }
    hoops.insert(hoops.begin(), OnDome(first, -1));
    hoops.push_back(OnDome(last, 1));
}

}  // namespace

MeshData Tube(const TubePath& path, const Surface& surface, int segments, int sides)
{
    std::vector<Hoop> hoops = HoopsAlong(path, std::max(segments, 1));
    CloseEnds(hoops, sides);
    return VertexGrid(sides, static_cast<int>(hoops.size()) - 1, [&](int column, int row) {
        const Hoop& hoop = hoops[row];
        const Vec2 turn = Around(column, sides);
        const Vec3 outward = hoop.Across * turn.x + glm::cross(hoop.Across, hoop.Along) * turn.y;
        // Outward and Along are at right angles, so this has length 1. The clamp keeps rounding
        // from putting a negative number under the root.
        const Vec3 normal = outward * std::sqrt(Clamp01(1 - hoop.Lean * hoop.Lean)) + hoop.Along * hoop.Lean;
        return Vertex{hoop.Center + outward * hoop.Radius, normal, surface};
    });
}

MeshData Rod(TubePoint from, TubePoint to, const Surface& surface, int sides)
{
    // With its control at the midpoint the bend is a straight line at even pace, so one segment is
    // enough.
    const TubePoint middle{(from.Position + to.Position) / 2.0f, (from.Radius + to.Radius) / 2};
    return Tube(Bend(from, middle, to), surface, 1, sides);
}

TubePath Bend(TubePoint from, TubePoint control, TubePoint to)
{
    return [a = Vec4(from.Position, from.Radius), b = Vec4(control.Position, control.Radius),
            c = Vec4(to.Position, to.Radius)](float t) {
        // The radius travels as the fourth coordinate and is blended like the position. The
        // control only pulls: radii 0, 1 and 0 give 0.5 halfway.
        const Vec4 point = Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
        return TubePoint{Vec3(point), point.w};
    };
}

}  // namespace engine::shapes
