#pragma once

#include <optional>

#include "engine/motion/ease.h"
#include "engine/ui/pointer.h"
#include "game/core/ui/base_ui.h"
#include "game/face/tween_wrapper.h"

namespace engine {
class SphereCollider;
}

namespace game {

/// Something that drifts from one random point of the screen to the next, also while time stands still.
class Floating3DItemOverlayUIElement : public engine::Component, public engine::IPressHandler {
public:
    /// World units a second.
    float Speed = 1;
    engine::Curve MovementCurve;
    engine::Ref<engine::SphereCollider> Collider;
    /// It heads for points on the edges of the screen instead of anywhere on it.
    bool OnlyBounceFromEdges = false;

    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { OnTappedOnTheItem(); }

    /// Also activates the node.
    void StartFloating();
    void StopFloating() { _tweenWrapper.Cancel(); }
    /// Chooses a new target if it is drifting.
    void UpdateFloating();
    /// Stops, and deactivates the node.
    void Disable();

protected:
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() {}

private:
    enum class Edges { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    void FloatToRandomPosition();
    void FloatToPosition(engine::Vec3 target, engine::Action onArrived);
    Edges PickNextEdge();
    engine::Vec3 GetRandomPointOnEdgesOfRectangle();
    static engine::Vec3 GetRandomPointInRectangle(float inset = 0);

    TweenWrapper _tweenWrapper;
    std::optional<Edges> _lastContactEdge;
};

/// An overlay whose one element sets off from the overlay's own place each time it opens.
class Floating3DItemOverlayUI : public OverlayUI {
public:
    Floating3DItemOverlayUI(OverlayTypes type, Floating3DItemOverlayUIElement& element)
        : OverlayUI(type), _element(element)
    {
    }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterOpen(const std::any& /*data*/) override { _element->StartFloating(); }
    void OnAfterClose() override { _element->Disable(); }

private:
    void OnUpdated() { _element->UpdateFloating(); }

    engine::Ref<Floating3DItemOverlayUIElement> _element;
};

}  // namespace game
