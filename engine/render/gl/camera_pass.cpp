#include "engine/render/gl/camera_pass.h"

#include <algorithm>

#include "engine/render/environment.h"
#include "engine/render/frame/flow_pattern.h"
#include "engine/render/gl/world_flats.h"

namespace engine::gl {
namespace {

/// Outlines reach beyond their meshes by up to this share of the picture.
constexpr float kOutlineMargin = 0.02f;
/// A rasteriser shades whole blocks of pixels however little of them a face covers. Faces up to this many pixels long
/// are therefore lit at their corners, which looks the same and costs a fraction.
constexpr float kCoarsestLitByVertex = 32;
/// Characters are looked at more closely, and their highlights are small.
constexpr float kCoarsestOutlinedLitByVertex = 16;

/// A render target is always begun afresh, since nothing else would clear the last picture out of it.
bool IsOverlay(const Camera& camera)
{
    return camera.Clear == Backdrop::Nothing && !camera.Target;
}

/// Only a mesh that reaches out of sight has faces worth the work of looking for.
const Mat4* ClipFor(const SceneMesh& mesh, const View& view)
{
    return mesh.ReachesOut ? &view.WorldToClip : nullptr;
}

bool IsSeenOpaque(const SceneMesh& mesh)
{
    return mesh.IsSeen && mesh.Placed.Look->Blend == Blending::Opaque;
}

void ScissorTo(const Rect& area, glm::ivec2 pixels)
{
    const glm::ivec2 low((area.Min * 0.5f + 0.5f - kOutlineMargin) * Vec2(pixels));
    const glm::ivec2 high((area.Max * 0.5f + 0.5f + kOutlineMargin) * Vec2(pixels));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

Color BackgroundOf(const Camera& camera)
{
    const Color color = camera.Clear == Backdrop::SolidColor ? camera.BackgroundColor : kTransparent;
    return color.Shaded(color.a);
}

}  // namespace

CameraPass::CameraPass(Gpu& gpu, FlatBatch& flats, MeshCache& meshes)
    : _gpu(gpu), _flats(flats), _meshes(meshes), _stream(gpu), _flowPattern(FlowPattern())
{
}

void CameraPass::Draw(const Camera& camera, const Target& target)
{
    const View view = View::Of(camera);
    _uniforms = SceneUniforms::For(camera, view, target.Size);
    const float shadowDistance = std::min(Environment::Current().ShadowDistance, camera.FarPlane);
    std::optional<Sunlight> sun;
    if (camera.Clear != Backdrop::Nothing && shadowDistance > 0) {
        sun = Sunlight::Of(View::OfSun(Vec3(_uniforms.TowardsSun), camera, shadowDistance, kShadowMapSize),
                           shadowDistance);
    }

    CameraScene scene(view, sun, camera.CullingMask, _meshes, static_cast<float>(target.Size.y));
    if (IsOverlay(camera) && scene.Meshes.empty() && scene.Translucents.empty()) {
        return;
    }
    const std::vector<std::size_t> quadsBefore = PrepareFlats(scene, view);
    PreparePictures(scene);
    _flats.Upload();
    const bool hasShadows = sun && std::ranges::any_of(scene.Meshes, &SceneMesh::CastsShadow);
    if (hasShadows) {
        _uniforms.UseShadows(sun->Sight, shadowDistance);
    }
    _gpu.SetScene(_uniforms);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (hasShadows) {
        DrawShadows(scene, sun->Sight);
    }
    if (IsOverlay(camera) && !scene.OpaqueArea) {
        _gpu.DrawInto(target);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        DrawOpaque(scene, view, camera, _gpu.Draft(target.Size));
        SmoothDraft(target, IsOverlay(camera) ? scene.OpaqueArea : std::nullopt);
    }
    DrawTranslucent(scene, view, quadsBefore, target);
}

const TextureSlot* CameraPass::PictureOf(const Material& material)
{
    const Texture& picture = material.Shade == Shading::Flow ? _flowPattern : material.Picture;
    return picture ? &_gpu.Textures().Request(picture) : nullptr;
}

CallKey CameraPass::KeyOf(const SceneMesh& mesh, const Target& target, bool isInLamplight)
{
    const Material& material = *mesh.Placed.Look;
    const TextureSlot* slot = PictureOf(material);
    const bool isFine = mesh.ApparentGrain * target.Size.y <
                        (material.Outline > 0 ? kCoarsestOutlinedLitByVertex : kCoarsestLitByVertex);
    CallKey key{.Picture = slot != nullptr ? slot->Name : 0, .IsOpaque = material.Blend == Blending::Opaque};
    if (material.Shade == Shading::Flow) {
        key.Program = Shader::Flow;
        key.Ramp = material.Ramp;
    } else if (material.Shade == Shading::Unlit) {
        key.Program = slot != nullptr ? Shader::UnlitPicture : Shader::Unlit;
    } else if (slot != nullptr) {
        key.Program = Shader::LitPicture;
    } else if (!key.IsOpaque) {
        // Translucent meshes cannot be sorted by program, so a second one would break up their draw calls.
        key.Program = Shader::Lit;
    } else if (isFine) {
        key.Program = Shader::LitByVertex;
    } else {
        // Only highlights and lamps change too quickly across a face to be lit at its corners.
        const bool isPlain = !isInLamplight && !mesh.Placed.Shape->IsShiny;
        key.Program = isPlain ? Shader::LitByVertexShadowedByPixel : Shader::Lit;
    }
    if (isInLamplight) {
        key.Program = InLamplight(key.Program);
    }
    if (key.IsOpaque) {
        key.Masking = material.Masking;
        key.Mask = material.Mask;
    }
    return key;
}

std::vector<std::size_t> CameraPass::PrepareFlats(const CameraScene& scene, const View& view)
{
    _flats.Clear();
    std::vector<std::size_t> quadsBefore;
    for (const Translucent& each : scene.Translucents) {
        quadsBefore.push_back(_flats.QuadCount());
        if (const auto* sprite = std::get_if<const SpriteRenderer*>(&each.Thing)) {
            AddFlat(_flats, view, **sprite);
        } else if (const auto* text = std::get_if<const TextRenderer*>(&each.Thing)) {
            AddFlat(_flats, view, **text);
        } else if (const auto* swarm = std::get_if<Swarm>(&each.Thing)) {
            AddFlat(_flats, view, *swarm);
        }
    }
    return quadsBefore;
}

void CameraPass::PreparePictures(CameraScene& scene)
{
    for (const SceneMesh& mesh : scene.Meshes) {
        PictureOf(*mesh.Placed.Look);
    }
    _gpu.Textures().PaintRequested();
    for (SceneMesh& mesh : scene.Meshes) {
        if (const TextureSlot* slot = PictureOf(*mesh.Placed.Look)) {
            mesh.Placed.PictureArea = slot->Area;
        }
    }
}

void CameraPass::DrawShadows(const CameraScene& scene, const View& sun)
{
    _gpu.DrawIntoShadowMap();
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const SceneMesh& mesh : scene.Meshes) {
        if (mesh.CastsShadow && mesh.Placed.Look->Masking == Masking::None) {
            PlacedMesh caster = mesh.Placed;
            caster.Shape = mesh.ShadowShape != nullptr ? mesh.ShadowShape : caster.Shape;
            _stream.Add({Shader::Depth}, caster, sun.Viewer, mesh.ShadowReachesOut ? &sun.WorldToClip : nullptr);
        }
    }
    _stream.Flush();
}

void CameraPass::DrawOpaque(const CameraScene& scene, const View& view, const Camera& camera, const Target& target)
{
    std::vector<std::pair<CallKey, const SceneMesh*>> layers;
    for (const SceneMesh& mesh : scene.Meshes) {
        if (IsSeenOpaque(mesh)) {
            const bool isInLamplight = _uniforms.LampsReach(mesh.Placed.Shape->Box.Transformed(mesh.Placed.World));
            layers.emplace_back(KeyOf(mesh, target, isInLamplight), &mesh);
        }
        if (IsSeenOpaque(mesh) && mesh.Placed.Outline > 0) {
            const Material& look = *mesh.Placed.Look;
            layers.emplace_back(CallKey{.Program = Shader::Outline, .Masking = look.Masking, .Mask = look.Mask}, &mesh);
        }
    }
    // A mask window is marked once everything else stands, so that it is cut by what hides the writers; what is drawn
    // inside it comes last, from far to near, since it is drawn over whatever is there.
    std::ranges::stable_sort(layers, {}, [](const auto& layer) {
        const CallKey& key = layer.first;
        const float farFirst = key.Masking == Masking::DrawnInside ? -layer.second->Depth : 0;
        return std::tuple(key.Masking, key.Mask, farFirst, key.Program, key.Picture, key.Ramp[1].r, key.Ramp[1].b);
    });

    const Color background = BackgroundOf(camera);
    _gpu.DrawInto(target);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const auto& [key, mesh] : layers) {
        _stream.Add(key, mesh->Placed, view.Viewer, ClipFor(*mesh, view));
    }
    _stream.Flush();
    if (camera.Clear == Backdrop::Sky) {
        glEnable(GL_DEPTH_TEST);
        _gpu.Use(Shader::Sky);
        _gpu.CoverPicture();
    }
}

void CameraPass::SmoothDraft(const Target& target, const std::optional<Rect>& overlaidArea)
{
    _gpu.DrawInto(target);
    if (overlaidArea) {
        ScissorTo(*overlaidArea, target.Size);
        glEnable(GL_BLEND);
    }
    glDisable(GL_DEPTH_TEST);
    _gpu.Use(Shader::Smooth, _gpu.Draft(target.Size).Color);
    _gpu.CoverPicture();
    glDisable(GL_SCISSOR_TEST);
}

void CameraPass::DrawTranslucent(const CameraScene& scene, const View& view,
                                 const std::vector<std::size_t>& quadsBefore, const Target& target)
{
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Translucent meshes cannot be sorted by program, so they all take the lamps if any shine.
    const bool hasLamps = _uniforms.LampCount.x > 0;
    std::size_t quadsDrawn = 0;
    const auto drawQuadsUpTo = [&](std::size_t end) {
        if (end > quadsDrawn) {
            _stream.Flush();
            _flats.Draw(std::exchange(quadsDrawn, end), end, target);
        }
    };
    for (std::size_t i = 0; i < scene.Translucents.size(); ++i) {
        if (const auto* mesh = std::get_if<SceneMesh*>(&scene.Translucents[i].Thing)) {
            drawQuadsUpTo(quadsBefore[i]);
            _stream.Add(KeyOf(**mesh, target, hasLamps), (*mesh)->Placed, view.Viewer, ClipFor(**mesh, view));
        }
    }
    drawQuadsUpTo(_flats.QuadCount());
    _stream.Flush();
}

}  // namespace engine::gl
