#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/scene/component.h"

namespace engine {

/// Text in the world, in its node's xy plane and readable from -z, or facing the camera.
class TextRenderer : public Component {
public:
    std::string Text;
    TextStyle Style{.Size = 0.5f};
    /// The box, centred on the node, in which the text is aligned, wrapped and fitted.
    Vec2 Box{0};
    Color Tint = kWhite;
    bool FacesCamera = false;
    bool IgnoresDepth = false;
    /// As SpriteRenderer::Order.
    int Order = 0;

protected:
    void OnEnable() override;
};

}  // namespace engine
