#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/mesh_cache.h"
#include "engine/render/material.h"

namespace engine {

/// One mesh to be drawn in one place.
struct PlacedMesh {
    const BakedMesh* Shape = nullptr;
    const Material* Look = nullptr;
    Mat4 World{1};
    Color Tint = kWhite;
    /// The part of its GL texture that the material's picture takes up.
    Rect PictureArea{Vec2(0), Vec2(1)};
};

/// A vertex in world space, carrying its material's values so that different materials can share a draw call.
struct BatchVertex {
    Vec3 Position{0};
    Vec3 Normal{0};
    Vec2 Uv{0};
    Packed Albedo{};
    Packed Finish{};
    /// The colour channels are halved, so that a tint can brighten.
    Packed Tint{};
    Packed Flash{};
    /// The outline's width, and 1 for screen blending.
    Vec2 Style{0};
};

/// Merges meshes into one list of vertices and one of triangles.
///
/// Doing this on the processor lets any mix of meshes share a draw call, and lets each pass take only the faces that
/// are turned its way, which halves the work of a rasteriser that spends most of its time on each triangle.
class MeshBatch {
public:
    /// Which faces a pass wants, as its viewer sees them.
    enum class Side { Front, Back };

    void Clear(double seconds);

    /// Answers the index of the first vertex added. `side` is the one that the normals are to point out of.
    std::uint32_t AddVertices(const PlacedMesh& mesh, Side side = Side::Front);
    void AddFaces(const PlacedMesh& mesh, std::uint32_t firstVertex, Vec4 viewer, Side side);

    std::span<const BatchVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }

private:
    void LayOutPicture(const PlacedMesh& mesh, std::span<BatchVertex> vertices) const;
    void LayOutFlow(const Material& material, std::span<BatchVertex> vertices) const;

    // The lists keep the greatest size they have had, so that filling them again initialises nothing twice.
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
    double _seconds = 0;
};

}  // namespace engine
