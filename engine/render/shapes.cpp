/*
 * Builds round, boxy and flat props by giving VertexGrid a function from column and row to a
 * vertex. The turned shapes take a heading from the column and a profile point from the row, then
 * swing the point and its normal alike about y. Sphere, Cone and Disc only choose the input for
 * Ellipsoid and Lathe. Sheet cannot know its normals beforehand, so it measures them from the
 * finished triangles.
 */
#include "engine/render/shapes.h"

#include <algorithm>

#include "engine/render/vertex_grid.h"

namespace engine::shapes {
namespace {

/// A point of a profile, or its normal, swung about y to this heading.
Vec3 Swung(Vec2 profile, Vec2 heading)
{
    return {profile.x * heading.x, profile.y, profile.x * heading.y};
}

/// Gives each vertex the mean direction of the triangles around it, across seams and poles too.
void SmoothNormals(MeshData& sheet)
{
    std::vector<Vec3> sums(sheet.Vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < sheet.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return sheet.Vertices[sheet.Indices[i + k]].Position; };
        // Left at its full length, which is twice the triangle's area, so that large triangles
        // weigh more than slivers.
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t k = 0; k < 3; ++k) {
            sums[sheet.Indices[i + k]] += facing;
        }
    }

    std::vector<std::size_t> border;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        Vertex& vertex = sheet.Vertices[i];
        vertex.Normal = sums[i];
        // Only edge vertices are paired below, which keeps that quadratic search small. It relies
        // on the uv being exactly 0 or 1 there.
        if (vertex.Uv.x == 0 || vertex.Uv.x == 1 || vertex.Uv.y == 0 || vertex.Uv.y == 1) {
            border.push_back(i);
        }
    }
    for (const std::size_t a : border) {
        for (const std::size_t b : border) {
            if (a != b && Coincide(sheet.Vertices[a], sheet.Vertices[b])) {
                // This reads from sums because the normals are already changing in this loop, and
                // a neighbour's share would be counted twice.
                sheet.Vertices[a].Normal += sums[b];
            }
        }
    }
    for (Vertex& vertex : sheet.Vertices) {
        const float length = glm::length(vertex.Normal);
        vertex.Normal = length > 0 ? vertex.Normal / length : kUp;
    }
}

}  // namespace

MeshData Ellipsoid(Vec3 radii, const Surface& surface, int sides)
{
    const int rows = std::max(2, (sides + 1) / 2 + sides / 12);
    // The normal follows unit / radii. Multiplying through by all three radii avoids the division,
    // so a radius of 0 gives a flat shape that still has normals. Dividing by the largest product
    // keeps tiny radii from vanishing.
    const Vec3 normalScale(radii.y * radii.z, radii.x * radii.z, radii.x * radii.y);
    const float largest = std::max({normalScale.x, normalScale.y, normalScale.z, 1e-20f});
    return VertexGrid(sides, rows, [&](int column, int row) {
        const Vec2 latitude = Around(row, 2 * rows);
        // The top row's radius is set to exactly 0, so that its vertices meet in one point.
        const Vec3 unit = Swung({row < rows ? latitude.y : 0, -latitude.x}, Around(column, sides));
        return Vertex{unit * radii, Normalized(unit * normalScale / largest), surface};
    });
}

MeshData Sphere(float radius, const Surface& surface, int sides)
{
    return Ellipsoid(Vec3(radius), surface, sides);
}

MeshData Box(Vec3 size, float bevel, const Surface& surface)
{
    // A sphere cut into eighths and pulled apart. A slight bevel looks round through its shading alone.
    const Vec3 half = glm::abs(size) / 2.0f;
    // A bevel above half the thinnest side would push the corners past each other.
    bevel = std::min({std::max(bevel, 0.0f), half.x, half.y, half.z});
    const int steps = bevel > 0.15f * std::max({half.x, half.y, half.z}) ? 2 : 1;
    const int perQuarter = steps + 1;
    const int columns = 4 * perQuarter;

    MeshData mesh = VertexGrid(columns, 2 * perQuarter - 1, [&](int column, int row) {
        const int quarter = column % columns / perQuarter;
        const int storey = row / perQuarter;
        // Taking off the storey repeats the equator, and the heading is repeated likewise at each
        // quarter; the gap between two such copies is a flat side. With 2 steps, rows 0 to 5 stand
        // at 0, 1, 2, 2, 3 and 4 eighths of a turn.
        const Vec2 latitude = Around(row - storey, 4 * steps);
        const Vec3 normal = Swung({latitude.y, -latitude.x}, Around(column % columns - quarter, 4 * steps));
        const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, storey == 0 ? -1 : 1, quarter < 2 ? 1 : -1);
        return Vertex{corner * (half - bevel) + normal * bevel, normal, surface};
    });
    // The grid leaves the top and bottom open. In its first and last rows each quarter has shrunk
    // to one corner, so vertices perQuarter apart are the four corners of the hole.
    for (const std::uint32_t first : {0, static_cast<int>(mesh.Vertices.size()) - columns - 1}) {
        mesh.AddTriangle(first, first + perQuarter, first + 2 * perQuarter);
        mesh.AddTriangle(first, first + 2 * perQuarter, first + 3 * perQuarter);
    }
    return mesh;
}

MeshData Lathe(const std::vector<Vec2>& profile, const Surface& surface, int sides)
{
    const int last = static_cast<int>(profile.size()) - 1;
    return VertexGrid(sides, last, [&](int column, int row) {
        const Vec2 point = profile[row];
        // At an end or a repeated point one of the two steps is zero and the normal follows the
        // other alone, hence the sharp edge. An upward tangent (0, 1) becomes the normal (1, 0),
        // so the order of the profile decides which side is out.
        const Vec2 tangent =
            Normalized(point - profile[std::max(row - 1, 0)]) + Normalized(profile[std::min(row + 1, last)] - point);
        const Vec2 heading = Around(column, sides);
        return Vertex{Swung(point, heading), Swung(Normalized(Vec2(tangent.y, -tangent.x)), heading), surface};
    });
}

MeshData Drum(float radius, float height, float bevel, const Surface& surface, int sides)
{
    // The normals are given, so that the faces stay flat and only the bevels look round.
    struct ProfilePoint {
        Vec2 Position;
        Vec2 Normal;
    };
    bevel = std::min({bevel, radius, height / 2});
    // The middle of a round quarter lies about 0.29 of the bevel in from each side. A bevel of 0.1
    // puts it at 0.03 here.
    const float shoulder = bevel * 0.3f;
    const ProfilePoint profile[] = {
        {{0, 0}, {0, -1}},
        {{radius - bevel, 0}, {0, -1}},
        {{radius, bevel}, {1, 0}},
        {{radius, height - bevel}, {1, 0}},
        {{radius - shoulder, height - shoulder}, Normalized(Vec2(1))},
        {{radius - bevel, height}, {0, 1}},
        {{0, height}, {0, 1}},
    };
    return VertexGrid(sides, std::size(profile) - 1, [&](int column, int row) {
        const Vec2 heading = Around(column, sides);
        return Vertex{Swung(profile[row].Position, heading), Swung(profile[row].Normal, heading), surface};
    });
}

MeshData Cone(float radius, float height, const Surface& surface, int sides)
{
    return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {0, height}}, surface, sides);
}

MeshData Ring(float radius, float thickness, const Surface& surface, int segments, int sides)
{
    return VertexGrid(segments, sides, [&](int column, int row) {
        const Vec2 heading = Around(column, segments);
        const Vec2 outward = Around(row, sides);
        return Vertex{Swung(Vec2(radius, 0) + outward * thickness, heading), Swung(outward, heading), surface};
    });
}

MeshData Quad(Vec2 size, const Surface& surface)
{
    return VertexGrid(1, 1, [&](int column, int row) {
        return Vertex{Vec3((Vec2(column, row) - 0.5f) * size, 0), -kForward, surface};
    });
}

MeshData Disc(float radius, const Surface& surface, int sides)
{
    // The profile runs from rim to centre; the other way round, the normals would point down.
    MeshData disc = Lathe({{radius, 0}, {0, 0}}, surface, sides);
    for (Vertex& vertex : disc.Vertices) {
        vertex.Uv = {InverseLerp(-radius, radius, vertex.Position.x), InverseLerp(-radius, radius, vertex.Position.z)};
    }
    return disc;
}

MeshData Sheet(int columns, int rows, const std::function<Vertex(Vec2 uv)>& vertexAt)
{
    MeshData sheet = VertexGrid(columns, rows,
                                [&](int column, int row) { return vertexAt(Vec2(column, row) / Vec2(columns, rows)); });
    SmoothNormals(sheet);
    return sheet;
}

}  // namespace engine::shapes
