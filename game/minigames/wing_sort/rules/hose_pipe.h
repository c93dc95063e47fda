#pragma once

#include "engine/render/mesh_renderer.h"

namespace game::wing_sort {

/// Draws the hose's flexible pipe: a tube that leaves the nozzle upwards and bends over to where it hangs from, out of
/// sight beside the table. It follows the nozzle, and only rebuilds when the nozzle has moved. Drawing only.
class HosePipe : public engine::Component {
public:
    static constexpr float kRebuildDistance = 0.01f;

    /// The pipe's lower end, on the nozzle.
    engine::Ref<engine::Node> Nozzle;
    /// Where the pipe hangs from, in the world.
    engine::Vec3 Anchor{0};
    /// How far above the nozzle the pipe keeps rising before it bends over.
    float Rise = 1;
    float Radius = 0.1f;
    engine::Surface Paint;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Mesh _mesh;
    engine::Vec3 _drawnFrom{0};
};

}  // namespace game::wing_sort
