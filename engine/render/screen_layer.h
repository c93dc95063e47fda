#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// A corner of a flat shape: where on the screen, and where in its texture from 0 to 1.
struct FlatVertex {
    /// The point on the screen, the point in the texture, and the colour that the texture is multiplied by.
    Vec2 Position{0};
    Vec2 Uv{0};
    Color Tint = kWhite;
};

/// Takes flat shapes in screen pixels and draws them in the order given.
class DrawList {
public:
    virtual ~DrawList() = default;

    /// Four corners in order around the shape. Repeat one for a triangle.
    virtual void AddQuad(const Texture& texture, const std::array<FlatVertex, 4>& corners) = 0;
    /// Text laid out in a box, which the transform then takes to the screen.
    virtual void AddText(std::string_view text, const TextStyle& style, const Rect& box, const Mat4& transform,
                         Color tint) = 0;
    /// What is added from now on shows only inside this part of the screen.
    virtual void SetClip(std::optional<Rect> clip) = 0;
};

/// Something flat that covers the screen, such as a canvas. These and cameras draw in one sequence, by rising Order.
class ScreenLayer : public Component {
public:
    /// Its place in the sequence of cameras and layers.
    int Order = 100;
    /// Set on a layer that paints every pixel of the screen opaquely. What the cameras and layers before it would draw
    /// into the frame could not show, so they are not drawn at all.
    bool CoversScreen = false;

    /// Adds what it shows to this frame's list.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
};

}  // namespace engine
