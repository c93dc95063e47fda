#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame/camera_scene.h"
#include "engine/render/gl/flat_batch.h"

namespace engine::gl {

/// Draws what a camera sees: shadows, then opaque meshes and the sky into a draft, the draft with smoothed edges into
/// the target, and translucent things over that, so that text and sprites stay sharp.
class CameraPass {
public:
    CameraPass(Gpu& gpu, FlatBatch& flats, MeshCache& meshes);

    void Draw(const Camera& camera, const Target& target);

private:
    /// What must be the same for meshes to share a draw call.
    struct CallKey {
        Shader Program = Shader::Lit;
        GLuint Picture = 0;
        std::array<Color, 4> Ramp{};

        bool operator==(const CallKey&) const = default;
    };

    /// A range of the mesh batch's indices or, with the flat shader, of the flat batch's quads.
    struct Call {
        CallKey Key;
        std::size_t First = 0;
        std::size_t End = 0;
    };

    /// Every call that a camera needs, made ready before the vertices are handed to GL.
    struct Plan {
        std::vector<Call> Shadows;
        std::vector<Call> Opaque;
        std::vector<Call> Translucent;
        std::optional<Rect> OpaqueArea;
    };

    static void Append(std::vector<Call>& calls, const Call& call);

    const TextureSlot* PictureOf(const Material& material);
    CallKey KeyOf(const Material& material);
    void PlaceVertices(CameraScene& scene);
    void PlanFaces(std::vector<Call>& calls, const CallKey& key, const SceneMesh& mesh, Vec4 viewer);
    std::vector<Call> PlanShadows(const CameraScene& scene, const View& sun);
    std::vector<Call> PlanOpaque(const CameraScene& scene, const View& view);
    std::vector<Call> PlanTranslucent(const CameraScene& scene, const View& view);

    void CarryOut(const Plan& plan, const Camera& camera, const Target& target);
    void DrawShadows(const std::vector<Call>& calls);
    void DrawOpaque(const std::vector<Call>& calls, const Camera& camera, const Target& target);
    /// Replaces the target with the draft or, given an area, lays that part of the draft over it.
    void SmoothDraft(const Target& target, const std::optional<Rect>& overlaidArea);
    void Issue(const std::vector<Call>& calls, const Target& target, bool isOpaque);

    Gpu& _gpu;
    FlatBatch& _flats;
    MeshCache& _meshes;
    MeshBatch _batch;
    VertexStream _stream;
    Texture _flowPattern;
};

}  // namespace engine::gl
