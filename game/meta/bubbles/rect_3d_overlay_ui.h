#pragma once

#include "engine/core/math.h"
#include "game/core/ui/base_ui.h"

namespace game {

/// Something in the world of the bubbles that is pinned to a point of the screen.
class Rect3DOverlayUIElement : public engine::Component {
public:
    // In world units.
    engine::Vec2 Offset{0};
    engine::Vec2 Size{1};
    // As fractions of the screen and of the size, from the bottom left.
    engine::Vec2 Anchor{0.5f};
    engine::Vec2 Pivot{0.5f};

    void UpdatePositionInWorldRect(engine::Vec3 topLeft, engine::Vec3 bottomRight);
};

/// An overlay that pins its elements each time it opens.
class Rect3DOverlayUI : public OverlayUI {
public:
    using OverlayUI::OverlayUI;

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& /*data*/) override { UpdateRectTransforms(); }
    virtual void UpdateRectTransforms();
};

}  // namespace game
