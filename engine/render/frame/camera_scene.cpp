#include "engine/render/frame/camera_scene.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/core/app_state.h"
#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Going from a mesh to a flat thing costs a draw call. Past this many, the exact order is given up for speed.
constexpr int kMostAlternations = 24;
constexpr float kFaintestCaster = 0.5f;
/// Below this scale an outline shrinks with its mesh, so that something popping in does not begin as a blot.
constexpr float kFullOutlineScale = 0.4f;
/// Widths of an outline in pixels: it is drawn whole from the first, thinner below it, and not at all below the second,
/// where it hardly shows. An outline is a second hull that costs the rasteriser about as much as its mesh, and the
/// outlined figures lining a run are mostly seen from afar.
constexpr float kWholeOutlineFrom = 0.6f;
constexpr float kNoOutlineBelow = 0.4f;
/// A shadow is filtered over the map's texels round where it falls, and looked up a few texels along the normal of what
/// it falls on, so it may show this share of the sun's view beyond what its caster sweeps on the way from the sun.
constexpr float kShadowSpread = 1.0f / 200;

const Material kParticleMaterial{.CastsShadow = false};

bool CastsShadow(const PlacedMesh& mesh)
{
    const Material& look = *mesh.Look;
    const bool isSolid = look.Blend == Blending::Opaque ||
                         (look.Blend == Blending::Alpha && look.Shade == Shading::Lit && mesh.Tint.a > kFaintestCaster);
    return look.CastsShadow && look.Shade != Shading::Flow && isSolid;
}

bool IsFlat(const Translucent& translucent)
{
    return !std::holds_alternative<SceneMesh*>(translucent.Thing);
}

}  // namespace

CameraScene::CameraScene(const View& view, const std::optional<Sunlight>& sun, LayerMask layers, MeshCache& cache,
                         float pictureHeight)
    : _view(view), _layers(layers), _pictureHeight(pictureHeight)
{
    GatherMeshes(cache);
    GatherParticles(cache);
    cache.BuildRequested();
    Cull(sun);
    GatherTranslucents();
    SortTranslucents();
}

bool CameraScene::Shows(const Component& component) const
{
    return (MaskOf(component.Node().Layer()) & _layers) != 0;
}

void CameraScene::GatherMeshes(MeshCache& cache)
{
    AppState<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        const Material& look = renderer.Material;
        if (Shows(renderer) && renderer.Mesh && (look.Blend == Blending::Opaque || look.Tint.a > 0)) {
            const Mat4& world = renderer.Node().WorldMatrix();
            const bool hasStandIn = renderer.DistantMesh || renderer.MiddleMesh;
            const Mesh& mesh = hasStandIn ? renderer.MeshAt(_view.ApparentUnit(world)) : renderer.Mesh;
            const BakedMesh* shadow = renderer.ShadowMesh ? &cache.Request(renderer.ShadowMesh) : nullptr;
            Meshes.push_back({{&cache.Request(mesh), &look, world, look.Tint}, shadow});
        }
    });
}

void CameraScene::GatherParticles(MeshCache& cache)
{
    AppState<Roster<ParticleSystem>>().ForEach([&](ParticleSystem& system) {
        if (!Shows(system) || !system.IsPlaying()) {
            return;
        }
        std::vector<ParticleLook> particles = ParticleSimulation(system).Advance();
        if (system.Style.Model) {
            const BakedMesh& model = cache.Request(system.Style.Model);
            for (const ParticleLook& each : particles) {
                const Mat4 world =
                    Compose(each.Position, AngleAxis(each.Degrees, each.TumbleAxis), Vec3(each.Size * each.Tint.a));
                Meshes.push_back({{&model, &kParticleMaterial, world, each.Tint}});
            }
        } else if (!particles.empty()) {
            Translucents.push_back(
                {system.Style.Order, _view.DepthOf(system.Node().Position()), Swarm{&system, std::move(particles)}});
        }
    });
}

void CameraScene::Cull(const std::optional<Sunlight>& sun)
{
    for (SceneMesh& mesh : Meshes) {
        const PlacedMesh& placed = mesh.Placed;
        const std::optional<Rect> area = _view.Covered(placed.Shape->Box, placed.World);
        mesh.IsSeen = area.has_value();
        mesh.ReachesOut = mesh.IsSeen && !_view.Holds(placed.Shape->Box, placed.World);
        mesh.CastsShadow = sun && CastsShadow(placed) && sun->Sight.Covered(placed.Shape->Box, placed.World) &&
                           ShadowMayShow(placed, *sun);
        mesh.ShadowReachesOut = mesh.CastsShadow && !sun->Sight.Holds(placed.Shape->Box, placed.World);
        const Vec3 center(placed.World * Vec4(placed.Shape->Box.Center(), 1));
        mesh.Depth = _view.DepthOf(center);
        mesh.Placed.Outline = OutlineOf(placed, center);
        mesh.ApparentGrain = placed.Shape->Grain * _view.LargestApparentUnit(placed.Shape->Box, placed.World);
        if (area && placed.Look->Blend == Blending::Opaque) {
            const Rect sofar = OpaqueArea.value_or(*area);
            OpaqueArea = Rect{glm::min(sofar.Min, area->Min), glm::max(sofar.Max, area->Max)};
        }
    }
    std::erase_if(Meshes,
                  [](const SceneMesh& mesh) { return (!mesh.IsSeen && !mesh.CastsShadow) || std::isnan(mesh.Depth); });
    std::ranges::stable_sort(Meshes, {}, &SceneMesh::Depth);
}

Sunlight Sunlight::Of(const View& sight, float distance)
{
    // A shadow reaches no further than the far side of the sun's view.
    const Vec3 towardsSun(sight.Viewer);
    const float reach = 2 / std::abs((sight.WorldToClip * Vec4(towardsSun, 0)).z);
    const float spread = kShadowSpread * 2 / std::abs((sight.WorldToClip * Vec4(sight.Rotation * kRight, 0)).x);
    return {sight, distance, -towardsSun * reach, spread};
}

bool CameraScene::ShadowMayShow(const PlacedMesh& caster, const Sunlight& sun) const
{
    const float scale =
        std::min({glm::length(caster.World[0]), glm::length(caster.World[1]), glm::length(caster.World[2])});
    const Vec3 grown(sun.Spread / std::max(scale, std::numeric_limits<float>::epsilon()));
    return _view.MaySeeSweep({caster.Shape->Box.Min - grown, caster.Shape->Box.Max + grown}, caster.World, sun.Sweep,
                             sun.Distance + sun.Spread);
}

float CameraScene::OutlineOf(const PlacedMesh& mesh, Vec3 center) const
{
    if (mesh.Look->Outline <= 0) {
        return 0;
    }
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(mesh.World))));
    const float width = mesh.Look->Outline * Clamp01(scale / kFullOutlineScale);
    const float pixels = width * _view.ApparentSize(center) * _pictureHeight;
    return width * SmoothStep(kNoOutlineBelow, kWholeOutlineFrom, pixels);
}

void CameraScene::GatherTranslucents()
{
    for (SceneMesh& mesh : Meshes) {
        if (mesh.IsSeen && mesh.Placed.Look->Blend != Blending::Opaque) {
            Translucents.push_back({mesh.Placed.Look->Order, mesh.Depth, &mesh});
        }
    }
    const auto gather = [this](const auto& flat) {
        if (Shows(flat) && flat.Tint.a > 0) {
            Translucents.push_back({flat.Order, _view.DepthOf(flat.Node().Position()), &flat});
        }
    };
    AppState<Roster<SpriteRenderer>>().ForEach(gather);
    AppState<Roster<TextRenderer>>().ForEach(gather);
}

void CameraScene::SortTranslucents()
{
    std::ranges::stable_sort(Translucents, {},
                             [](const Translucent& each) { return std::pair(each.Order, -each.Depth); });
    int alternations = 0;
    for (std::size_t i = 1; i < Translucents.size(); ++i) {
        alternations += IsFlat(Translucents[i]) != IsFlat(Translucents[i - 1]) ? 1 : 0;
    }
    if (alternations > kMostAlternations) {
        std::ranges::stable_sort(Translucents, {},
                                 [](const Translucent& each) { return std::pair(each.Order, IsFlat(each)); });
    }
}

}  // namespace engine
