#include "game/minigames/harvester/scene/far_outlines.h"

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/minigames/shared/runner.h"

namespace game::harvester {
namespace {

using namespace engine;

/// Distances from the camera, along its view: an outline is whole up to the first, and gone beyond the second, where
/// it would cover less than half a pixel, deep in the haze and under the top of the screen.
constexpr float kWholeUpTo = 34;
constexpr float kGoneBeyond = 46;

}  // namespace

void FarOutlines::Watch(engine::Node& figure)
{
    Watched& watched = _figures.emplace_back(Watched{figure, {}});
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->Material.Outline > 0) {
            watched.Parts.push_back({renderer, renderer->Material.Outline});
        }
    }
}

void FarOutlines::OnLateUpdate()
{
    const auto* runner = Node().FindInParents<RunnerController>();
    if (runner == nullptr || !runner->Camera) {
        return;
    }
    const engine::Node& camera = runner->Camera->Node();
    const Vec3 ahead = camera.Forward();
    for (const Watched& watched : _figures) {
        if (!watched.Figure) {
            continue;
        }
        const float depth = glm::dot(watched.Figure->Position() - camera.Position(), ahead);
        const float share = 1 - SmoothStep(kWholeUpTo, kGoneBeyond, depth);
        for (const Outlined& part : watched.Parts) {
            if (part.Renderer) {
                part.Renderer->Material.Outline = part.Width * share;
            }
        }
    }
}

}  // namespace game::harvester
