#pragma once

#include <array>
#include <cstdint>

#include "engine/render/frame/mesh_batch.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/material.h"

namespace engine::gl {

/// What must be the same for meshes to share a draw call.
struct CallKey {
    Shader Program = Shader::Lit;
    GLuint Picture = 0;
    std::array<Color, 4> Ramp{};
    bool IsOpaque = true;
    /// The mask window that the meshes write, or are drawn inside.
    engine::Masking Masking = engine::Masking::None;
    std::uint8_t Mask = 0;

    bool operator==(const CallKey&) const = default;
};

/// A stream of the vertices that meshes are drawn with.
VertexStream BatchVertexStream();

/// Draws meshes in the order given, a batch at a time, so that a whole scene's vertices are never held at once and
/// one batch is rasterised while the next is being merged.
class MeshStream {
public:
    explicit MeshStream(Gpu& gpu);

    /// Given the view's matrix, faces out of its sight are left out.
    void Add(const CallKey& key, const PlacedMesh& mesh, Vec4 viewer, const Mat4* worldToClip = nullptr);
    /// Draws what has been added. Call it before drawing anything else, or into anything else.
    void Flush();

private:
    Gpu& _gpu;
    MeshBatch _batch;
    VertexStream _stream;
    CallKey _key;
};

}  // namespace engine::gl
