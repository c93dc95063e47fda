#pragma once

#include "engine/core/mesh_data.h"

namespace engine::shapes {

/// The corners are so close that they are one point, as at a pole or along a seam.
inline bool Coincide(const Vertex& a, const Vertex& b)
{
    const Vec3 gap = a.Position - b.Position;
    return glm::dot(gap, gap) < 1e-11f;
}

/// Joins rows of vertices, `vertexAt(column, row)` with both ends included, into triangles that face the way of
/// cross(d/drow, d/dcolumn). It fills in the uv and leaves out triangles that have collapsed.
template <class VertexAt>
MeshData VertexGrid(int columns, int rows, VertexAt&& vertexAt)
{
    MeshData mesh;
    if (columns < 1 || rows < 1) {
        return mesh;
    }
    mesh.Vertices.reserve(static_cast<std::size_t>(columns + 1) * (rows + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.Vertices.emplace_back(vertexAt(column, row)).Uv = Vec2(column, row) / Vec2(columns, rows);
        }
    }

    const auto addTriangle = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const std::vector<Vertex>& at = mesh.Vertices;
        if (!Coincide(at[a], at[b]) && !Coincide(at[b], at[c]) && !Coincide(at[c], at[a])) {
            mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
        }
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t here = row * (columns + 1) + column;
            const std::uint32_t above = here + columns + 1;
            addTriangle(here, above, above + 1);
            addTriangle(here, above + 1, here + 1);
        }
    }
    return mesh;
}

/// The direction at this many steps of a full turn. The last step meets the first exactly.
inline Vec2 Around(int step, int steps)
{
    const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {glm::cos(angle), glm::sin(angle)};
}

}  // namespace engine::shapes
