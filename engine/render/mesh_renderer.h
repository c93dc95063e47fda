#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

/// Draws a mesh at its node. Culling and batching are the renderer's business: use as many as reads best.
class MeshRenderer : public Component {
public:
    /// What is drawn, and how.
    engine::Mesh Mesh;
    engine::Material Material;
    /// If set, a cheaper stand-in, drawn while one unit of the mesh takes up less than this share of the picture's
    /// height.
    engine::Mesh DistantMesh;
    float DistantBelow = 0.04f;
    /// If set, a stand-in between the two, drawn while one unit takes up less than this share (and more than the
    /// distant one's). Its faces should be about as long on screen at this size as the full mesh's are at twice it.
    engine::Mesh MiddleMesh;
    float MiddleBelow = 0.08f;

    /// If set, casts the shadow in place of whichever of the others is drawn. A coarser build serves, since a shadow's
    /// texels are larger than the picture's pixels; it should lie within the mesh, lest it shade the mesh's own face.
    engine::Mesh ShadowMesh;

    /// The mesh to draw while one unit of it takes up this share of the picture's height.
    const engine::Mesh& MeshAt(float apparentUnit) const;

protected:
    void OnEnable() override;
};

/// Makes a child that draws the mesh, and answers that child.
Node& AddModel(Node& parent, std::string name, Mesh mesh, const Pose& pose = {}, const Material& material = {});

}  // namespace engine
