#include "game/minigames/shared/far_outlines.h"

#include <utility>

#include <cmath>

#include "engine/core/math.h"

namespace game {
namespace {

using namespace engine;

/// Widths of an outline in pixels of a picture 960 high, the height the game is drawn for: it is drawn whole from
/// the first, thinner below it, and not at all below the second, where it hardly shows.
constexpr float kWholeFrom = 0.6f;
constexpr float kGoneBelow = 0.4f;
constexpr float kPictureHeight = 960;

/// How many pixels of that picture one unit takes up at this depth in front of the camera.
float PixelsPerUnit(const Camera& camera, float depth)
{
    return kPictureHeight / (2 * depth * std::tan(glm::radians(camera.FieldOfView / 2)));
}

}  // namespace

void FarOutlines::Watch(engine::Node& root)
{
    _newlyWatched.emplace_back(root);
}

void FarOutlines::Gather()
{
    for (const Ref<engine::Node>& root : std::exchange(_newlyWatched, {})) {
        if (!root) {
            continue;
        }
        for (const Ref<MeshRenderer>& renderer : root->FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (renderer->Material.Outline > 0) {
                _outlined.push_back({renderer, renderer->Material.Outline});
            }
        }
    }
}

void FarOutlines::OnLateUpdate()
{
    Gather();
    if (!_camera) {
        return;
    }
    const engine::Node& eye = _camera->Node();
    std::erase_if(_outlined, [](const Outlined& each) { return !each.Renderer; });
    for (const Outlined& each : _outlined) {
        const float depth = glm::dot(each.Renderer->Node().Position() - eye.Position(), eye.Forward());
        const float share =
            depth > 0 ? SmoothStep(kGoneBelow, kWholeFrom, each.Width * PixelsPerUnit(*_camera, depth)) : 1;
        each.Renderer->Material.Outline = each.Width * share;
    }
}

}  // namespace game
