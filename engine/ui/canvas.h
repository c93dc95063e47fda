#pragma once

#include <string>

#include "engine/render/screen_layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The root of a piece of UI, as large as the screen. Parents draw before children, and siblings in order.
/// A canvas below another is drawn by its own Order, not as part of the outer one.
class Canvas : public ScreenLayer {
public:
    void Draw(DrawList& list) override;
    /// The topmost element that takes touches at this point, or null.
    engine::Node* HitTest(Vec2 screenPoint) const;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
};

/// Fades everything at and below its node, or lets touches pass through it.
class CanvasGroup : public Component {
public:
    /// Multiplies the opacity of everything below.
    float Alpha = 1;
    /// When off, touches pass through everything below to what lies behind.
    bool TakesTouches = true;
};

/// Hides whatever lies outside its node's rectangle, from the eye and from touches.
class ClipRect : public Component {};

/// Something on a canvas that is seen or touched, as large as its node's RectTransform.
class Graphic : public Component {
public:
    /// Multiplies its colours.
    Color Tint = kWhite;
    /// Whether it catches the pointer, hiding from it what lies behind.
    bool TakesTouches = false;

    /// Draws in the node's own space. `tint` is Tint with the fades of the groups above applied.
    virtual void Draw(DrawList& list, const Rect& rect, Color tint) const = 0;
};

/// Makes a child that is a canvas. The parent must not be moved, turned or scaled in the world.
Canvas& AddCanvas(Node& parent, std::string name, int order);

}  // namespace engine
