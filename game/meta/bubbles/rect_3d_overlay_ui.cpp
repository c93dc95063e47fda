/*
 * Pins elements to fractions of the screen, on each opening and whenever Updated is raised.
 */
#include "game/meta/bubbles/rect_3d_overlay_ui.h"

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace game {

using namespace engine;

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeft, Vec3 bottomRight)
{
    const Rect screen{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    // The node is the element's centre: with Anchor and Pivot {0, 1} and Size {0.1, 0.1} it lands
    // 0.05 right of the top left corner and 0.05 below it.
    const Vec2 place = screen.At(glm::clamp(Anchor, 0.0f, 1.0f)) + (0.5f - Pivot) * Size + Offset;
    Node().SetPosition({place, Node().Position().z});
}

void Rect3DOverlayUI::OnInitialize()
{
    Updated.Add(this, &Rect3DOverlayUI::UpdateRectTransforms);
}

void Rect3DOverlayUI::UpdateRectTransforms()
{
    using Handler = Floating3DItemOverlayUIsHandler;
    for (const auto& element : Node().FindAllInChildren<Rect3DOverlayUIElement>(Search::IncludeInactive)) {
        element->UpdatePositionInWorldRect(Handler::ViewportTopLeft(), Handler::ViewportBottomRight());
    }
}

}  // namespace game
