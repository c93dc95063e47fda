#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// What a piece of a mesh is made of. It is stored in the vertices, so one mesh can mix any number of them.
struct Surface {
    /// Its colour.
    Color Albedo = kWhite;
    /// Strength of the highlight, 0 to 1.
    float Gloss = 0.1f;
    /// 1 gives the reflection band of polished metal.
    float Metal = 0;
    /// 1 ignores all lighting.
    float Emission = 0;
};

/// One corner of a triangle.
struct Vertex {
    /// Where it is, and the way the surface faces there.
    Vec3 Position{0};
    Vec3 Normal = kUp;
    /// What the surface is made of there.
    Surface Paint;
    /// 1 in the open, less in creases.
    float Occlusion = 1;
    /// Where it lies in the material's picture, from 0 to 1.
    Vec2 Uv{0};
};

/// Triangles in memory: what the mesh builders make, the renderer uploads and a mesh collider reads.
struct MeshData {
    /// The corners, and three indices into them for each triangle.
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Adds a triangle, wound so that cross(b - a, c - a) points the way its vertices' normals do.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a placed copy of another mesh. A mirroring scale is fine.
    MeshData& Add(const MeshData& part, const Pose& pose = {});
    MeshData& Add(const MeshData& part, const Mat4& transform);
    /// Adds the part as placed, and again mirrored in x.
    MeshData& AddMirrored(const MeshData& part, const Pose& pose = {});
    /// Lets a function repaint or move every vertex.
    MeshData& Edit(const std::function<void(Vertex&)>& edit);

    /// The box around all the vertices.
    Bounds ComputeBounds() const;
    /// Three indices make a triangle.
    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

}  // namespace engine
