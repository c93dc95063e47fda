/*
 * Turns a flat outline into a solid with bevelled rims, and makes polygon and star outlines. Prism
 * tidies the outline, finds an inset face point and one or two wall posts for each corner, wraps
 * wall and bevels in one grid, then fills both faces from a single triangulation. Tidying has to
 * come first, since the outward normals and the ear test rely on anticlockwise order.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/shapes.h"
#include "engine/render/vertex_grid.h"

namespace engine::shapes {
namespace {

/// A corner that turns by less than about 37 degrees is shaded as part of a curve.
constexpr float kSmoothCornerCosine = 0.8f;

/// One upright edge of a prism's wall.
struct WallPost {
    Vec2 Outer{0};
    /// Where the bevel meets the face.
    Vec2 Inner{0};
    Vec2 Normal{0};
};

/// Positive when the way from a through b to c turns left.
float TurnOf(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline anticlockwise, without repeated points.
std::vector<Vec2> Tidied(std::vector<Vec2> outline)
{
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) {
        outline.pop_back();
    }
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // In a hollow outline some of these fan triangles count as negative and cancel, so the sum
        // is still twice the signed area.
        area += TurnOf(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<glm::uvec3> Triangulate(const std::vector<Vec2>& outline)
{
    // Each cut takes one index out, so n corners end as n - 2 triangles, and fewer than 3 give
    // none.
    std::vector<std::uint32_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        const std::size_t count = remaining.size();
        return glm::uvec3(remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]);
    };
    const auto isEar = [&](glm::uvec3 corner) {
        const Vec2 a = outline[corner.x];
        const Vec2 b = outline[corner.y];
        const Vec2 c = outline[corner.z];
        // An ear turns left and has no other remaining point inside it or on its edge. Points are
        // compared by place and not by index, so one that coincides with a corner does not block
        // the cut.
        return TurnOf(a, b, c) > 0 && std::none_of(remaining.begin(), remaining.end(), [&](std::uint32_t other) {
                   const Vec2 point = outline[other];
                   return point != a && point != b && point != c && TurnOf(a, b, point) >= 0 &&
                          TurnOf(b, c, point) >= 0 && TurnOf(c, a, point) >= 0;
               });
    };

    std::vector<glm::uvec3> triangles;
    while (remaining.size() >= 3) {
        // An outline that crosses itself may have no ear; cutting the last corner anyway still ends the loop.
        std::size_t ear = 0;
        while (ear + 1 < remaining.size() && !isEar(cornerAt(ear))) {
            ++ear;
        }
        triangles.push_back(cornerAt(ear));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

// The right-hand side of the way, which is outward on an anticlockwise outline: (0, 0) to (1, 0)
// gives (0, -1). Equal points have no direction to normalize, so they must be gone by now.
Vec2 OutwardOf(Vec2 from, Vec2 to)
{
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

}  // namespace

MeshData Prism(const std::vector<Vec2>& outline, float depth, float bevel, const Surface& surface)
{
    const std::vector<Vec2> corners = Tidied(outline);
    const std::size_t count = corners.size();
    if (count < 3) {
        return {};
    }
    // Beyond half the depth, the front and back bevels would cross.
    bevel = std::min(bevel, depth / 2);

    std::vector<WallPost> posts;
    std::vector<Vec2> face;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = OutwardOf(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = OutwardOf(corners[i], corners[(i + 1) % count]);
        // Dividing by 1 + cosine sets the face's edges one bevel in from the outline's. At a
        // square corner the cosine is 0, so a bevel of 0.1 moves the point 0.1 against each of the
        // two normals.
        const float cosine = glm::dot(before, after);
        // The mitre of a needle-sharp corner is held back, or it would shoot through the far side.
        face.push_back(corners[i] - (before + after) * (bevel / std::max(1 + cosine, 0.15f)));
        if (cosine > kSmoothCornerCosine) {
            posts.push_back({corners[i], face.back(), Normalized(before + after)});
        } else {
            // Two posts in one place, each with its own wall's normal, keep the edge sharp. The
            // strip between them has no width.
            posts.push_back({corners[i], face.back(), before});
            posts.push_back({corners[i], face.back(), after});
        }
    }

    MeshData mesh = VertexGrid(static_cast<int>(posts.size()), 3, [&](int column, int row) {
        const WallPost& post = posts[column % posts.size()];
        // Rows 0 and 3 are the rims of the two faces, and rows 1 and 2 bound the wall, so the
        // shading turns from face to wall across each bevel.
        const float side = row < 2 ? 1 : -1;
        return row == 0 || row == 3
                   ? Vertex{Vec3(post.Inner, side * depth / 2), kForward * side, surface}
                   : Vertex{Vec3(post.Outer, side * (depth / 2 - bevel)), Vec3(post.Normal, 0), surface};
    });
    const std::vector<glm::uvec3> triangles = Triangulate(face);
    for (const float side : {-1.0f, 1.0f}) {
        // Taken before the points are added, because the triangles count from the face's own first
        // vertex.
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (const Vec2& point : face) {
            mesh.Vertices.push_back({Vec3(point, side * depth / 2), kForward * side, surface});
        }
        for (const glm::uvec3& triangle : triangles) {
            mesh.AddTriangle(first + triangle.x, first + triangle.y, first + triangle.z);
        }
    }
    return mesh;
}

std::vector<Vec2> PolygonOutline(int corners, float radius)
{
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const Vec2 turn = Around(i, corners);
        // This starts at the top and runs anticlockwise: 4 corners lie up, left, down and right.
        outline.push_back(Vec2(-turn.y, turn.x) * radius);
    }
    return outline;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius)
{
    std::vector<Vec2> outline = PolygonOutline(2 * points, 1);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Corner 0 is the top one, so the even corners are the tips. 5 points make 10 corners.
        outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    }
    return outline;
}

}  // namespace engine::shapes
