#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace game {

class ShopMetaCamera;

/// The greeting over a first visit, which lasts as long as its animation.
class WelcomeScreen : public engine::Component {
public:
    void OnAnimCompleted() const { Node().SetActive(false); }
};

/// The touch surface over a shop's landscape. It feeds the camera, and passes on a press on the chest.
class ShopCanvas : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    engine::Ref<ShopMetaCamera> ShopCamera;
    engine::Ref<game::WelcomeScreen> WelcomeScreen;
    /// Over this surface and the cards.
    engine::Ref<engine::CanvasGroup> Group;

    void Initialize() const;
    void SetTakesTouches(bool takesTouches) const { Group->TakesTouches = takesTouches; }

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;

private:
    void OnUpdate() override;
};

}  // namespace game
