/*
 * Bends a mesh by replacing the recipe of a dynamic mesh, not its triangles. The constructor
 * installs the plain base, and each changed weight installs a recipe that calls Blend. The recipes
 * share ownership of both shapes, so they stay valid even without this renderer.
 */
#include "engine/render/blend_shape_renderer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

BlendShapeRenderer::BlendShapeRenderer(MeshData base, MeshData target)
    : _base(std::make_shared<const MeshData>(std::move(base))),
      _target(std::make_shared<const MeshData>(std::move(target)))
{
    if (_base->Vertices.size() != _target->Vertices.size()) {
        throw std::invalid_argument("A blend shape needs as many corners as the mesh it bends");
    }
    Mesh = Mesh::Dynamic();
    Mesh.Rebuild([base = _base] { return *base; });
}

void BlendShapeRenderer::SetWeight(float weight)
{
    weight = std::clamp(weight, 0.0f, kFullWeight);
    // Compared after clamping, so going from 100 to 150 causes no rebuild.
    if (weight == _weight) {
        return;
    }
    _weight = weight;
    // Only the recipe changes here: a string that is pulled every frame is bent once for each picture drawn.
    Mesh.Rebuild([base = _base, target = _target, weight] { return Blend(*base, *target, weight); });
}

MeshData BlendShapeRenderer::Blend(const MeshData& base, const MeshData& target, float weight)
{
    // A weight of 25 gives a share of 0.25, which moves a corner from x = 0 towards x = 2 to 0.5.
    const float share = std::clamp(weight, 0.0f, kFullWeight) / kFullWeight;
    MeshData blended = base;
    // Corners of the base beyond the target's last one stay where they are.
    for (std::size_t i = 0; i < blended.Vertices.size() && i < target.Vertices.size(); ++i) {
        Vertex& vertex = blended.Vertices[i];
        const Vertex& goal = target.Vertices[i];
        vertex.Position = Lerp(vertex.Position, goal.Position, share);
        const Vec3 normal = Lerp(vertex.Normal, goal.Normal, share);
        // Opposite normals cancel out halfway, and normalising a zero vector would give NaN; the
        // base's normal is kept then.
        if (glm::dot(normal, normal) > 0) {
            vertex.Normal = glm::normalize(normal);
        }
    }
    return blended;
}

}  // namespace engine
