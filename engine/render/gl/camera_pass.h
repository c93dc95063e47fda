#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame/camera_scene.h"
#include "engine/render/gl/flat_batch.h"
#include "engine/render/gl/mesh_stream.h"
#include "engine/render/gl/scene_uniforms.h"

namespace engine::gl {

/// Draws what a camera sees: shadows, then opaque meshes and the sky into a draft, the draft with smoothed edges into
/// the target, and translucent things over that, so that text and sprites stay sharp.
class CameraPass {
public:
    CameraPass(Gpu& gpu, FlatBatch& flats, MeshCache& meshes);

    void Draw(const Camera& camera, const Target& target);

private:
    const TextureSlot* PictureOf(const Material& material);
    CallKey KeyOf(const SceneMesh& mesh, const Target& target, bool isInLamplight);
    /// Answers, for each translucent thing, how many quads are drawn before it.
    std::vector<std::size_t> PrepareFlats(const CameraScene& scene, const View& view);
    void PreparePictures(CameraScene& scene);

    void DrawShadows(const CameraScene& scene, const View& sun);
    void DrawOpaque(const CameraScene& scene, const View& view, const Camera& camera, const Target& target);
    /// Replaces the target with the draft or, given an area, lays that part of the draft over it.
    void SmoothDraft(const Target& target, const std::optional<Rect>& overlaidArea);
    void DrawTranslucent(const CameraScene& scene, const View& view, const std::vector<std::size_t>& quadsBefore,
                         const Target& target);

    Gpu& _gpu;
    FlatBatch& _flats;
    MeshCache& _meshes;
    MeshStream _stream;
    Texture _flowPattern;
    /// Those of the camera being drawn.
    SceneUniforms _uniforms;
};

}  // namespace engine::gl
