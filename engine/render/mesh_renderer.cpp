/*
 * Enters enabled mesh renderers in a roster, and picks a mesh by its size on screen.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/app_state.h"
#include "engine/scene/roster.h"

namespace engine {

void MeshRenderer::OnEnable()
{
    AppState<Roster<MeshRenderer>>().Join(*this);
}

const Mesh& MeshRenderer::MeshAt(float apparentUnit) const
{
    if (DistantMesh && apparentUnit < DistantBelow) {
        return DistantMesh;
    }
    if (MiddleMesh && apparentUnit < MiddleBelow) {
        return MiddleMesh;
    }
    return Mesh;
}

Node& AddModel(Node& parent, std::string name, Mesh mesh, const Pose& pose, const Material& material)
{
    Node& node = parent.AddChild(std::move(name), pose);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    renderer.Material = material;
    return node;
}

}  // namespace engine
