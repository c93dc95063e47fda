#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/scene/component.h"

namespace engine {

/// Text in the world, in its node's xy plane and readable from -z, or facing the camera.
class TextRenderer : public Component {
public:
    /// What it says, and how it looks.
    std::string Text;
    TextStyle Style{.Size = 0.5f};
    /// The box, centred on the node, in which the text is aligned, wrapped and fitted.
    Vec2 Box{0};
    /// Multiplies the style's colours.
    Color Tint = kWhite;
    /// Turns to the camera, as a sprite can.
    bool FacesCamera = false;
    /// Drawn over whatever stands in front of it.
    bool IgnoresDepth = false;
    /// As SpriteRenderer::Order.
    int Order = 0;

protected:
    void OnEnable() override;
};

}  // namespace engine
