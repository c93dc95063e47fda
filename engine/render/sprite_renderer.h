#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// An unlit picture in the world: a glow, a marker, a card. It lies in its node's xy plane, or faces the camera.
class SpriteRenderer : public Component {
public:
    /// The picture, its size in units of the world, its tint and how it blends, and whether it turns to the camera.
    Texture Picture;
    Vec2 Size{1, 1};
    Color Tint = kWhite;
    Blending Blend = Blending::Alpha;
    bool FacesCamera = false;
    /// Drawn over whatever stands in front of it.
    bool IgnoresDepth = false;
    /// Translucent things draw by rising order, and from far to near within one order.
    int Order = 0;

protected:
    void OnEnable() override;
};

}  // namespace engine
