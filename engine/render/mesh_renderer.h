#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

/// Draws a mesh at its node. Culling and batching are the renderer's business: use as many as reads best.
class MeshRenderer : public Component {
public:
    engine::Mesh Mesh;
    engine::Material Material;
    /// If set, a cheaper stand-in, drawn while one unit of the mesh takes up less than this share of the picture's
    /// height.
    engine::Mesh DistantMesh;
    float DistantBelow = 0.04f;

protected:
    void OnEnable() override;
};

/// Makes a child that draws the mesh, and answers that child.
Node& AddModel(Node& parent, std::string name, Mesh mesh, const Pose& pose = {}, const Material& material = {});

}  // namespace engine
