/*
 * Judges generated meshes by measurement instead of by their vertex lists: signed volume, edges
 * without a partner, and normals that disagree with the winding. One table puts solids from the
 * shapes and sdf functions through all three measures, each against a volume known from geometry.
 * The Sdf tests polygonize a unit ball, or two overlapping ones, to check the cut at the bounds,
 * the baked occlusion and the projection of a ray.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/sdf.h"

namespace engine {
namespace {

constexpr float kUnitBall = 4 * kPi / 3;

/// Positive when the triangles face outward.
float VolumeOf(const MeshData& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
        // A triangle and the origin span a tetrahedron, and this is its signed volume. On a closed
        // mesh the parts outside the solid cancel, so it does not matter where the origin lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// Edges that no neighbouring triangle walks the other way.
int CountOpenEdges(const MeshData& mesh)
{
    using Point = std::tuple<int, int, int>;
    const auto pointAt = [&](std::size_t i) {
        // Rounding to about a thousandth of a unit makes one point of vertices that share a place
        // but differ in normal or uv.
        const Vec3 position = mesh.Vertices[mesh.Indices[i]].Position * 997.0f;
        return Point(RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z));
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (std::size_t i = 0; i < mesh.Indices.size(); ++i) {
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        ++balance[{pointAt(i), pointAt(next)}];
        // Two neighbours with the same winding walk their edge in opposite directions and leave
        // both entries at 0. An unmatched edge leaves 1 one way and -1 the other, so it adds two
        // to the result.
        --balance[{pointAt(next), pointAt(i)}];
    }
    std::erase_if(balance, [](const auto& edge) { return edge.second == 0; });
    return static_cast<int>(balance.size());
}

int CountNormalsFacingAway(const MeshData& mesh)
{
    int count = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices[mesh.Indices[i + k]]; };
        const Vec3 facing =
            glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        // A dot product of zero counts as facing away, so a triangle without area is reported too.
        count += glm::dot(facing, corner(0).Normal + corner(1).Normal + corner(2).Normal) > 0 ? 0 : 1;
    }
    return count;
}

float Ball(Vec3 point)
{
    return sdf::Sphere(point, Vec3(0), 1);
}

TEST(Shapes, SolidsAreClosedFaceOutwardAndHaveTheirVolume)
{
    // A 2 by 2 square without one unit corner has area 3; at depth 2 that makes the prism's volume
    // 6.
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto globe = [](Vec2 uv) {
        const float radius = SinDegrees(180 * uv.y);
        return Vertex{{radius * CosDegrees(360 * uv.x), -CosDegrees(180 * uv.y), radius * SinDegrees(360 * uv.x)}};
    };
    const auto loop = [](float t) {
        return shapes::TubePoint{{2 * CosDegrees(360 * t), 2 * SinDegrees(360 * t), 0}, 0.5f};
    };
    const std::tuple<const char*, MeshData, float> solids[] = {
        {"ellipsoid", shapes::Ellipsoid({1, 2, 3}, {}, 32), 6 * kUnitBall},
        {"sharp box", shapes::Box({1, 2, 3}, 0, {}), 6},
        {"bevelled box", shapes::Box({1, 2, 3}, 0.05f, {}), 6},
        {"round box", shapes::Box({1, 2, 3}, 0.3f, {}), 5.5f},
        {"drum", shapes::Drum(1, 2, 0.05f, {}), 2 * kPi},
        {"cone", shapes::Cone(1, 3, {}), kPi},
        {"ring", shapes::Ring(2, 0.5f, {}, 32, 24), kPi * kPi},
        {"closed tube", shapes::Tube(loop, {}, 32, 24), kPi * kPi},
        {"rod along z", shapes::Rod({{0, 0, 0}, 1}, {{0, 0, 9}, 1}, {}, 24), 9 * kPi + kUnitBall},
        {"concave prism", shapes::Prism(clockwiseEll, 2, 0.05f, {}), 6},
        {"star", shapes::Prism(shapes::StarOutline(5, 2, 1), 1, 0, {}), 5.88f},
        {"sheet", shapes::Sheet(32, 16, globe), kUnitBall},
        {"field", sdf::Polygonize(Ball, {Vec3(-1), Vec3(1)}, 0.11f, {}), kUnitBall},
    };
    for (const auto& [name, mesh, volume] : solids) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOpenEdges(mesh), 0);
        EXPECT_EQ(CountNormalsFacingAway(mesh), 0);
        // Flat facets inside a curve enclose less than it does: a polygon of 24 sides covers about
        // 98.9% of its circle.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.04f);
    }
}

TEST(Sdf, AShapeLargerThanItsBoundsIsStillClosed)
{
    const MeshData half = sdf::Polygonize(Ball, {{-1, 0, -1}, Vec3(1)}, 0.11f, {});

    EXPECT_EQ(CountOpenEdges(half), 0);
    EXPECT_GT(half.ComputeBounds().Min.y, -0.25f);
}

TEST(Sdf, OcclusionDarkensOnlyTheCrease)
{
    // Mirroring x gives balls centred at x = 0.9 and x = -0.9, which meet in a crease at x = 0.
    const sdf::Field twins = [](Vec3 point) { return Ball({std::abs(point.x) - 0.9f, point.y, point.z}); };
    MeshData mesh = sdf::Polygonize(twins, {Vec3(-2), Vec3(2)}, 0.1f, {});
    sdf::BakeOcclusion(mesh, twins, 0.3f);

    float darkest = 1;
    for (const Vertex& vertex : mesh.Vertices) {
        darkest = std::min(darkest, vertex.Occlusion);
        EXPECT_TRUE(std::abs(vertex.Position.x) < 0.6f || vertex.Occlusion == 1);
    }
    EXPECT_LT(darkest, 0.6f);
}

TEST(Sdf, ProjectFindsTheNearSideAndSurvivesAMiss)
{
    // At x = 0.6 the ball's surface lies at z = 0.8 and z = -0.8; coming from z = 5, the ray must
    // stop at the first.
    EXPECT_NEAR(sdf::Project(Ball, {{0.6f, 0, 5}, -kForward}).z, 0.8f, 1e-3f);
    EXPECT_LT(glm::length(sdf::Project(Ball, {{2, 0, 5}, -kForward})), 2.5f);
}

}  // namespace
}  // namespace engine
