/*
 * Keeps a bubble drifting by chaining tweens: each arrival picks the next target and sets off
 * again, until the floating is stopped. Targets lie anywhere in the floating rectangle or, with
 * OnlyBounceFromEdges, on one of its edges. The overlay prepares its element before opening by
 * hiding it and moving it back to the start; StartFloating then shows it.
 */
#include "game/meta/bubbles/floating_3d_item_overlay_ui.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace game {

using engine::Vec3;
using Handler = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::StartFloating()
{
    Node().SetActive(true);
    StopFloating();
    FloatToRandomPosition();
}

void Floating3DItemOverlayUIElement::UpdateFloating()
{
    // A bubble at rest is left alone; one in flight drops its target and picks a new one.
    if (_tweenWrapper.HasActiveTween()) {
        StartFloating();
    }
}

void Floating3DItemOverlayUIElement::Disable()
{
    StopFloating();
    Node().SetActive(false);
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition()
{
    FloatToPosition(OnlyBounceFromEdges ? GetRandomPointOnEdgesOfRectangle() : GetRandomPointInRectangle(), [this] {
        // The next flight is started before the hit is reported, so OnHitToBorder finds the bubble
        // already on its way.
        FloatToRandomPosition();
        if (OnlyBounceFromEdges) {
            OnHitToBorder();
        }
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vec3 target, engine::Action onArrived)
{
    // With a speed of zero or less no tween starts, which avoids the division and leaves the
    // bubble where it is.
    if (Speed > 0) {
        const float seconds = glm::distance(Node().Position(), target) / Speed;
        _tweenWrapper = engine::Tween::Move(Node(), target, seconds)
                            .Eased(MovementCurve)
                            .Unscaled()
                            .OnComplete(std::move(onArrived));
    }
}

// Two digits of one random value choose the edge. For 0.5375, 53 is odd, so it is a side, and 537
// is odd, so it is Left. If Left was the last edge, Top is taken instead, so no edge comes twice
// in a row.
Floating3DItemOverlayUIElement::Edges Floating3DItemOverlayUIElement::PickNextEdge()
{
    const float value = engine::Random().Value();
    const bool isSide = static_cast<int>(value * 100) % 2 == 1;
    const bool isLeftOrTop = static_cast<int>(value * 1000) % 2 == 1;
    const Edges side = isLeftOrTop ? Edges::Left : Edges::Right;
    const Edges end = isLeftOrTop ? Edges::Top : Edges::Bottom;
    const Edges candidate = isSide ? side : end;
    const Edges other = isSide ? end : side;
    return _lastContactEdge.emplace(candidate == _lastContactEdge ? other : candidate);
}

Vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle()
{
    const float radius = Collider->Radius * Collider->Node().WorldScale().x;
    const Edges edge = PickNextEdge();
    // The point is drawn inside the rectangle first, then one coordinate is fixed so that the
    // bubble's rim, not its centre, touches the edge.
    Vec3 point = GetRandomPointInRectangle(radius);
    switch (edge) {
        case Edges::Left: point.x = Handler::ViewportTopLeft().x + radius; break;
        case Edges::Top: point.y = Handler::FloatingTopLeft().y - radius; break;
        case Edges::Right: point.x = Handler::ViewportBottomRight().x - radius; break;
        case Edges::Bottom: point.y = Handler::FloatingBottomRight().y + radius; break;
    }
    return point;
}

Vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle(float inset)
{
    const Vec3 topLeft = Handler::FloatingTopLeft();
    const Vec3 bottomRight = Handler::FloatingBottomRight();
    // Y grows upwards, so the bottom corner gives the lower limit.
    return {engine::Random().Range(topLeft.x + inset, bottomRight.x - inset),
            engine::Random().Range(bottomRight.y + inset, topLeft.y - inset), topLeft.z};
}

void Floating3DItemOverlayUI::OnInitialize()
{
    Updated.Add(this, &Floating3DItemOverlayUI::OnUpdated);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any& /*data*/)
{
    _element->Disable();
    _element->Node().SetLocalPosition(Vec3(0));
}

}  // namespace game
