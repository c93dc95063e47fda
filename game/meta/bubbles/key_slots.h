#pragma once

#include <vector>

#include "game/face/tween_wrapper.h"
#include "game/meta/bubbles/rect_3d_overlay_ui.h"

namespace game {

/// The place of one held key.
class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
public:
    engine::Ref<engine::Node> ActiveKey;

    void ActivateKey() { ActiveKey->SetActive(true); }
    void DeActivateKey() { ActiveKey->SetActive(false); }
    /// Flies the key here, calls back, and then shows its own.
    void PlaceKey(engine::Node& flyingKey, engine::Action onComplete);

private:
    TweenWrapper _moveTween;
};

/// The row of slots that shows how many keys the player holds.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
public:
    KeySlotsRect3DOverlayUI() : Rect3DOverlayUI(OverlayTypes::KeySlotsRect3DOverlayUI) {}

    engine::Ref<engine::Node> MovingKey;
    std::vector<engine::Ref<KeySlotRect3DOverlayUIElement>> KeySlots;

    // A key flies to the slot of this index: from where a key in this world is, or from a point of the screen.
    void PlaceKey(int slot, const engine::Node& keyObject, engine::Action onComplete = {});
    void PlaceKey(int slot, engine::Vec2 screenPosition, engine::Action onComplete = {});

protected:
    void OnBeforeOpen(const std::any& data) override;

private:
    void Fly(int slot, engine::Action onComplete);
};

}  // namespace game
