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
    /// The width of its outline in world units, as it is drawn at its size and distance; 0 for none.
    float Outline = 0;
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
    /// Which faces a pass wants, as its viewer sees them. A hull is the back faces with their normals left as they are.
    enum class Side { Front, Back, Hull };

    void Clear();
    /// Scrolling pictures are laid out for this moment.
    void SetTime(double seconds) { _seconds = seconds; }
    /// Adds the faces of that side, and only the vertices that they use. Given the view's matrix, faces that lie wholly
    /// beyond one of its sides are left out too; a hull is pushed outwards later, and so keeps all of its faces.
    void Add(const PlacedMesh& mesh, Vec4 viewer, Side side, const Mat4* worldToClip = nullptr);

    std::span<const BatchVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }

private:
    std::span<std::uint32_t> AddFaces(const PlacedMesh& mesh, Vec4 viewer, Side side);
    std::span<std::uint32_t> DropUnseen(const PlacedMesh& mesh, const Mat4& worldToClip,
                                        std::span<std::uint32_t> corners);
    /// Makes corners that count the mesh's points count the batch's vertices, and answers the points in that order.
    std::span<const std::uint32_t> Renumber(std::span<std::uint32_t> corners, std::size_t pointCount);
    void AddVertices(const PlacedMesh& mesh, std::span<const std::uint32_t> points, Side side);
    void LayOutPicture(const PlacedMesh& mesh, std::span<BatchVertex> vertices) const;
    void LayOutFlow(const Material& material, std::span<BatchVertex> vertices) const;

    // The lists keep the greatest size they have had, so that filling them again initialises nothing twice.
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _vertexOfPoint;
    std::vector<std::uint32_t> _usedPoints;
    std::vector<std::uint8_t> _sidesBeyond;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
    double _seconds = 0;
};

}  // namespace engine
