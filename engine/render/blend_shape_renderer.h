#pragma once

#include <memory>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a mesh bent towards a target shape of the same corners by a weight from 0 (the mesh as made) to 100 (the
/// target), as a bow's string is drawn back; a new weight is applied once, when the mesh is next drawn.
class BlendShapeRenderer : public MeshRenderer {
public:
    static constexpr float kFullWeight = 100;

    /// The two shapes must have the same corners in the same order; their triangles are the base's.
    BlendShapeRenderer(MeshData base, MeshData target);

    float Weight() const { return _weight; }
    /// Kept within 0 and kFullWeight.
    void SetWeight(float weight);

    /// The corners of the base moved this share of the way to the target's, with the normals turned alike.
    static MeshData Blend(const MeshData& base, const MeshData& target, float weight);

private:
    std::shared_ptr<const MeshData> _base;
    std::shared_ptr<const MeshData> _target;
    float _weight = 0;
};

}  // namespace engine
