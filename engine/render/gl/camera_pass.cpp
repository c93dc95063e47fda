#include "engine/render/gl/camera_pass.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/frame/flow_pattern.h"
#include "engine/render/gl/world_flats.h"

namespace engine::gl {
namespace {

using Side = MeshBatch::Side;

/// Outlines reach beyond their meshes by up to this share of the picture.
constexpr float kOutlineMargin = 0.02f;

/// A render target is always begun afresh, since nothing else would clear the last picture out of it.
bool IsOverlay(const Camera& camera)
{
    return camera.Clear == Backdrop::Nothing && !camera.Target;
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
    : _gpu(gpu),
      _flats(flats),
      _meshes(meshes),
      _stream(sizeof(BatchVertex), {{3, GL_FLOAT, offsetof(BatchVertex, Position)},
                                    {3, GL_FLOAT, offsetof(BatchVertex, Normal)},
                                    {2, GL_FLOAT, offsetof(BatchVertex, Uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Albedo)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Finish)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Flash)},
                                    {2, GL_FLOAT, offsetof(BatchVertex, Style)}}),
      _flowPattern(FlowPattern())
{
}

void CameraPass::Draw(const Camera& camera, const Target& target)
{
    const View view = View::Of(camera);
    SceneUniforms uniforms = SceneUniforms::For(camera, view, target.Size);
    const float shadowDistance = std::min(Environment::Current().ShadowDistance, camera.FarPlane);
    std::optional<View> sun;
    if (camera.Clear != Backdrop::Nothing && shadowDistance > 0) {
        sun = View::OfSun(Vec3(uniforms.TowardsSun), camera, shadowDistance, kShadowMapSize);
    }

    CameraScene scene(view, sun, camera.CullingMask, _meshes);
    if (IsOverlay(camera) && scene.Meshes.empty() && scene.Translucents.empty()) {
        return;
    }
    PlaceVertices(scene);
    const Plan plan{sun ? PlanShadows(scene, *sun) : std::vector<Call>(), PlanOpaque(scene, view),
                    PlanTranslucent(scene, view), scene.OpaqueArea};
    if (!plan.Shadows.empty()) {
        uniforms.UseShadows(*sun, shadowDistance);
    }
    _flats.Upload();
    _stream.Fill(std::as_bytes(_batch.Vertices()), std::as_bytes(_batch.Indices()));
    _gpu.SetScene(uniforms);
    CarryOut(plan, camera, target);
}

void CameraPass::Append(std::vector<Call>& calls, const Call& call)
{
    if (!calls.empty() && calls.back().Key == call.Key) {
        calls.back().End = call.End;
    } else if (call.End > call.First) {
        calls.push_back(call);
    }
}

const TextureSlot* CameraPass::PictureOf(const Material& material)
{
    const Texture& picture = material.Shade == Shading::Flow ? _flowPattern : material.Picture;
    return picture ? &_gpu.Textures().Request(picture) : nullptr;
}

CameraPass::CallKey CameraPass::KeyOf(const Material& material)
{
    const TextureSlot* slot = PictureOf(material);
    const GLuint picture = slot != nullptr ? slot->Name : 0;
    switch (material.Shade) {
        case Shading::Lit: return {picture != 0 ? Shader::LitPicture : Shader::Lit, picture};
        case Shading::Unlit: return {picture != 0 ? Shader::UnlitPicture : Shader::Unlit, picture};
        default: return {Shader::Flow, picture, material.Ramp};
    }
}

void CameraPass::PlaceVertices(CameraScene& scene)
{
    for (const SceneMesh& mesh : scene.Meshes) {
        PictureOf(*mesh.Placed.Look);
    }
    _gpu.Textures().PaintRequested();

    _batch.Clear(Time::UnscaledNow());
    for (SceneMesh& mesh : scene.Meshes) {
        if (const TextureSlot* slot = PictureOf(*mesh.Placed.Look)) {
            mesh.Placed.PictureArea = slot->Area;
        }
        mesh.FirstVertex = _batch.AddVertices(mesh.Placed);
        if (mesh.Placed.Look->IsDoubleSided) {
            _batch.AddVertices(mesh.Placed, Side::Back);
        }
    }
}

void CameraPass::PlanFaces(std::vector<Call>& calls, const CallKey& key, const SceneMesh& mesh, Vec4 viewer)
{
    const std::size_t first = _batch.Indices().size();
    const bool isOutline = key.Program == Shader::Outline;
    if (mesh.Placed.Look->IsDoubleSided && !isOutline) {
        const auto count = static_cast<std::uint32_t>(mesh.Placed.Shape->Points.size());
        _batch.AddFaces(mesh.Placed, mesh.FirstVertex + count, viewer, Side::Back);
    }
    _batch.AddFaces(mesh.Placed, mesh.FirstVertex, viewer, isOutline ? Side::Back : Side::Front);
    Append(calls, {key, first, _batch.Indices().size()});
}

std::vector<CameraPass::Call> CameraPass::PlanShadows(const CameraScene& scene, const View& sun)
{
    std::vector<Call> calls;
    for (const SceneMesh& mesh : scene.Meshes) {
        if (mesh.CastsShadow) {
            PlanFaces(calls, {Shader::Depth}, mesh, sun.Viewer);
        }
    }
    return calls;
}

std::vector<CameraPass::Call> CameraPass::PlanOpaque(const CameraScene& scene, const View& view)
{
    std::vector<std::pair<CallKey, const SceneMesh*>> layers;
    for (const SceneMesh& mesh : scene.Meshes) {
        if (IsSeenOpaque(mesh)) {
            layers.emplace_back(KeyOf(*mesh.Placed.Look), &mesh);
        }
        if (IsSeenOpaque(mesh) && mesh.Placed.Look->Outline > 0) {
            layers.emplace_back(CallKey{Shader::Outline}, &mesh);
        }
    }
    std::ranges::stable_sort(layers, {}, [](const auto& layer) {
        const CallKey& key = layer.first;
        return std::tuple(key.Program, key.Picture, key.Ramp[1].r, key.Ramp[1].b);
    });
    std::vector<Call> calls;
    for (const auto& [key, mesh] : layers) {
        PlanFaces(calls, key, *mesh, view.Viewer);
    }
    return calls;
}

std::vector<CameraPass::Call> CameraPass::PlanTranslucent(const CameraScene& scene, const View& view)
{
    _flats.Clear();
    std::vector<Call> calls;
    for (const Translucent& each : scene.Translucents) {
        const std::size_t firstQuad = _flats.QuadCount();
        if (const auto* mesh = std::get_if<SceneMesh*>(&each.Thing)) {
            PlanFaces(calls, KeyOf(*(*mesh)->Placed.Look), **mesh, view.Viewer);
            continue;
        }
        if (const auto* sprite = std::get_if<const SpriteRenderer*>(&each.Thing)) {
            AddFlat(_flats, view, **sprite);
        } else if (const auto* text = std::get_if<const TextRenderer*>(&each.Thing)) {
            AddFlat(_flats, view, **text);
        } else {
            AddFlat(_flats, view, std::get<Swarm>(each.Thing));
        }
        Append(calls, {{Shader::Flat}, firstQuad, _flats.QuadCount()});
    }
    return calls;
}

void CameraPass::CarryOut(const Plan& plan, const Camera& camera, const Target& target)
{
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawShadows(plan.Shadows);
    if (IsOverlay(camera) && plan.Opaque.empty()) {
        _gpu.DrawInto(target);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        DrawOpaque(plan.Opaque, camera, _gpu.Draft(target.Size));
        SmoothDraft(target, IsOverlay(camera) ? plan.OpaqueArea : std::nullopt);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    Issue(plan.Translucent, target, false);
}

void CameraPass::DrawShadows(const std::vector<Call>& calls)
{
    if (!calls.empty()) {
        _gpu.DrawIntoShadowMap();
        glClear(GL_DEPTH_BUFFER_BIT);
        Issue(calls, {}, true);
    }
}

void CameraPass::DrawOpaque(const std::vector<Call>& calls, const Camera& camera, const Target& target)
{
    const Color background = BackgroundOf(camera);
    _gpu.DrawInto(target);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Issue(calls, target, true);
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

void CameraPass::Issue(const std::vector<Call>& calls, const Target& target, bool isOpaque)
{
    for (const auto& [key, first, end] : calls) {
        if (key.Program == Shader::Flat) {
            _flats.Draw(first, end, target);
            continue;
        }
        const GLuint program = _gpu.Use(key.Program, key.Picture);
        glUniform1f(glGetUniformLocation(program, "leastAlpha"), isOpaque ? 1 : 0);
        glUniform4fv(glGetUniformLocation(program, "ramp"), static_cast<GLsizei>(key.Ramp.size()), &key.Ramp[0].r);
        glEnable(GL_DEPTH_TEST);
        _stream.Bind();
        _gpu.DrawIndexed(first, end - first);
    }
}

}  // namespace engine::gl
