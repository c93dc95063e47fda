#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/river_flight/scene/pieces.h"

namespace game::river_flight {
namespace {

using namespace engine;

/// An outline narrower than this share of the picture's height, 0.4 of a pixel of a phone's picture, hardly shows.
constexpr float kThinnestOutline = 0.4f / 960;

/// Hides the outlines of the models below its node while they are far from the camera, and shows them again as they
/// come near. An outline is drawn as a second hull, as dear as its model, and the banks are lined with outlined
/// onlookers and the course with outlined pickups that are mostly seen from afar.
class FarOutlines : public Component {
public:
    explicit FarOutlines(engine::Node& camera) : _camera(camera) {}

private:
    struct Outlined {
        Ref<MeshRenderer> Renderer;
        float Width = 0;
    };

    void OnLateUpdate() override
    {
        // The level's own models are made when the flight begins, after the scene.
        if (!std::exchange(_isGathered, true)) {
            Gather();
        }
        const Vec3 eye = _camera->Position();
        for (const Outlined& each : _outlined) {
            if (each.Renderer) {
                const float distance = glm::distance(each.Renderer->Node().Position(), eye);
                const bool shows = each.Width * ShareOfPictureAt(distance) >= kThinnestOutline;
                each.Renderer->Material.Outline = shows ? each.Width : 0;
            }
        }
    }

    void Gather()
    {
        for (const Ref<MeshRenderer>& renderer : Node().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (renderer->Material.Outline > 0) {
                _outlined.push_back({renderer, renderer->Material.Outline});
            }
        }
    }

    Ref<engine::Node> _camera;
    std::vector<Outlined> _outlined;
    bool _isGathered = false;
};

}  // namespace

void DropFarOutlines(Node& root, Camera& camera)
{
    root.Add<FarOutlines>(camera.Node());
}

}  // namespace game::river_flight
