/*
 * Rebuilds the pipe's mesh late in the frame, from the nozzle up and over to the anchor, whenever
 * the nozzle is far enough from where it was last drawn.
 */
#include "game/minigames/wing_sort/rules/hose_pipe.h"

#include "engine/render/shapes.h"

namespace game::wing_sort {

namespace {
constexpr int kSegments = 16;
constexpr int kSides = 10;
}  // namespace

void HosePipe::OnStart()
{
    _mesh = engine::Mesh::Dynamic();
    Node().Get<engine::MeshRenderer>().Mesh = _mesh;
    // One unit off the nozzle is well over kRebuildDistance, so the first late update draws the
    // pipe even if nothing moves.
    _drawnFrom = Nozzle->Position() + engine::kUp;
}

void HosePipe::OnLateUpdate()
{
    const engine::Vec3 from = Nozzle->Position();
    if (glm::distance(from, _drawnFrom) < kRebuildDistance) {
        return;
    }
    // Updated only on a rebuild, so slow movement adds up: at 0.004 a frame, the third frame
    // redraws.
    _drawnFrom = from;
    // In the node's own space, which lies at the world's origin.
    const engine::Vec3 origin = Node().Position();
    _mesh.Rebuild([from = from - origin, to = Anchor - origin, rise = Rise, radius = Radius, paint = Paint] {
        return engine::shapes::Tube(
            engine::shapes::Bend({from, radius}, {from + engine::kUp * rise, radius}, {to, radius}), paint, kSegments,
            kSides);
    });
}

}  // namespace game::wing_sort
