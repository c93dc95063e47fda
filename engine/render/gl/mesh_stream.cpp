/*
 * Merges consecutive meshes that share a call key into one batch and draws it when the key changes
 * or the batch is full. Add() may therefore draw what came before, while its own mesh waits, so
 * the last batch needs a Flush() from the caller. Flush() uploads the batch, sets the program and
 * masking for its key, draws, and takes the masking back.
 */
#include "engine/render/gl/mesh_stream.h"

#include "engine/core/time.h"

namespace engine::gl {
namespace {

using Side = MeshBatch::Side;

// Checked before a mesh is added, so a batch can exceed it by that whole mesh.
constexpr std::size_t kIndicesPerBatch = 3 * 6000;

}  // namespace

VertexStream BatchVertexStream()
{
    // The order gives the shader locations, 0 for the position up to 7 for the style, and must
    // match kMeshVertex.
    return {sizeof(BatchVertex),
            {{3, GL_FLOAT, offsetof(BatchVertex, Position)},
             {3, GL_FLOAT, offsetof(BatchVertex, Normal)},
             {2, GL_FLOAT, offsetof(BatchVertex, Uv)},
             {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Albedo)},
             {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Finish)},
             {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint)},
             {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Flash)},
             {2, GL_FLOAT, offsetof(BatchVertex, Style)}}};
}

namespace {

/// A window's writers mark the stencil where they are seen, without colour or depth, so that what lies behind them
/// stays visible to the meshes drawn inside. Those pass the stencil test alone, whatever stands in front there.
void UseMasking(const CallKey& key)
{
    if (key.Masking == Masking::None) {
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (key.Masking == Masking::Writes) {
        // The mask replaces the stencil value only where the depth test passes too; hidden parts
        // leave it alone.
        glStencilFunc(GL_ALWAYS, key.Mask, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
    } else {
        glStencilFunc(GL_EQUAL, key.Mask, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glDepthFunc(GL_ALWAYS);
    }
}

void EndMasking(const CallKey& key)
{
    if (key.Masking == Masking::None) {
        return;
    }
    // These are the values that other passes count on, so whatever UseMasking() changes has to be
    // put back here.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

MeshStream::MeshStream(Gpu& gpu) : _gpu(gpu), _stream(BatchVertexStream()) {}

void MeshStream::Add(const CallKey& key, const PlacedMesh& mesh, Vec4 viewer, const Mat4* worldToClip)
{
    if (key != _key || _batch.Indices().size() >= kIndicesPerBatch) {
        Flush();
        _key = key;
    }
    _batch.SetTime(Time::UnscaledNow());
    if (key.Program == Shader::Outline) {
        _batch.Add(mesh, viewer, Side::Hull);
        return;
    }
    // The back goes in first, so that a see-through front is blended over it.
    if (mesh.Look->IsDoubleSided) {
        _batch.Add(mesh, viewer, Side::Back, worldToClip);
    }
    _batch.Add(mesh, viewer, Side::Front, worldToClip);
}

void MeshStream::Flush()
{
    // The count is taken now because the batch is emptied before the draw.
    if (const std::size_t indices = _batch.Indices().size(); indices > 0) {
        _stream.Fill(std::as_bytes(_batch.Vertices()), std::as_bytes(_batch.Indices()));
        _batch.Clear();
        const GLuint program = _gpu.Use(_key.Program, _key.Picture);
        // A program without one of these uniforms answers -1 for its location, which GL ignores,
        // so every program can take both calls.
        glUniform1f(glGetUniformLocation(program, "leastAlpha"), _key.IsOpaque ? 1 : 0);
        glUniform4fv(glGetUniformLocation(program, "ramp"), static_cast<GLsizei>(_key.Ramp.size()), &_key.Ramp[0].r);
        glEnable(GL_DEPTH_TEST);
        UseMasking(_key);
        _gpu.DrawIndexed(indices);
        EndMasking(_key);
    }
}

}  // namespace engine::gl
