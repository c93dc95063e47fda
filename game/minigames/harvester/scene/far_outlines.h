#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace game::harvester {

/// Thins the outlines of the figures far down the field until they go, since there they would be less than a pixel
/// wide, and each outline costs the rasteriser about as many faces as the figure that it goes round.
class FarOutlines : public engine::Component {
public:
    /// Takes over the outlines of everything below this node.
    void Watch(engine::Node& figure);

private:
    struct Outlined {
        engine::Ref<engine::MeshRenderer> Renderer;
        float Width = 0;
    };
    struct Watched {
        engine::Ref<engine::Node> Figure;
        std::vector<Outlined> Parts;
    };

    void OnLateUpdate() override;

    std::vector<Watched> _figures;
};

}  // namespace game::harvester
