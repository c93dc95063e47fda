#include "engine/render/gl/mesh_stream.h"

#include "engine/core/time.h"

namespace engine::gl {
namespace {

using Side = MeshBatch::Side;

constexpr std::size_t kIndicesPerBatch = 3 * 6000;

}  // namespace

VertexStream BatchVertexStream()
{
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
    if (mesh.Look->IsDoubleSided) {
        _batch.Add(mesh, viewer, Side::Back, worldToClip);
    }
    _batch.Add(mesh, viewer, Side::Front, worldToClip);
}

void MeshStream::Flush()
{
    if (const std::size_t indices = _batch.Indices().size(); indices > 0) {
        _stream.Fill(std::as_bytes(_batch.Vertices()), std::as_bytes(_batch.Indices()));
        _batch.Clear();
        const GLuint program = _gpu.Use(_key.Program, _key.Picture);
        glUniform1f(glGetUniformLocation(program, "leastAlpha"), _key.IsOpaque ? 1 : 0);
        glUniform4fv(glGetUniformLocation(program, "ramp"), static_cast<GLsizei>(_key.Ramp.size()), &_key.Ramp[0].r);
        glEnable(GL_DEPTH_TEST);
        _gpu.DrawIndexed(indices);
    }
}

}  // namespace engine::gl
