#pragma once

#include "engine/motion/rope.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws the Rope on its node as a smooth tube.
class RopeRenderer : public MeshRenderer {
public:
    /// The tube's radius, and what it is made of.
    float Radius = 0.05f;
    Surface Paint;

protected:
    void OnStart() override;

private:
    void Reshape();
};

/// Makes a child with a rope of this length, its two attachments and its renderer. Either end may be empty.
RopeRenderer& AddRope(Node& parent, Ref<Node> start, Ref<Node> end, float length);

}  // namespace engine
