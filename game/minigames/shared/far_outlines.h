#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace game {

/// Thins the outlines of the models below the nodes that it watches as they draw away from the camera, and drops them
/// where they would be under half a pixel wide. An outline is a second hull that costs the rasteriser about as much
/// as its model, and the runs and flights line their way with outlined figures that are mostly seen from afar.
class FarOutlines : public engine::Component {
public:
    explicit FarOutlines(engine::Camera& camera) : _camera(camera) {}

    /// Takes over the outlines of the models below this node, as they are when the next frame is posed; each is
    /// judged by its own distance.
    void Watch(engine::Node& root);

private:
    struct Outlined {
        engine::Ref<engine::MeshRenderer> Renderer;
        float Width = 0;
    };

    void OnLateUpdate() override;
    void Gather();

    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::Node>> _newlyWatched;
    std::vector<Outlined> _outlined;
};

}  // namespace game
