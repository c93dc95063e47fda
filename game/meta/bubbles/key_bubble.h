#pragma once

#include "game/meta/bubbles/floating_3d_item_overlay_ui.h"

namespace engine {
class Animator;
}

namespace game {

/// The bubble that carries a level's key.
class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    static inline engine::Event<Floating3DRewardedKeyBubbleUIElement&> Popped;

    engine::Ref<engine::Node> KeyObject;
    /// Has the triggers "Reset", "Hit" and "Pop".
    engine::Ref<engine::Animator> Animator;

    /// The player has popped it, and not the end of the level.
    bool IsInGamePopped() const { return _isInGamePopped; }
    void ResetBubble();
    void Pop(bool inGame);

protected:
    void OnEnable() override { ResetBubble(); }
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    bool _isInGamePopped = false;
    bool _blocked = false;
};

/// The overlay in which the key bubble floats.
class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    explicit Floating3DRewardedKeyBubbleOverlayUI(Floating3DRewardedKeyBubbleUIElement& bubble)
        : Floating3DItemOverlayUI(OverlayTypes::Floating3DRewardedKeyOverlayUI, bubble), _bubble(bubble)
    {
    }

    void ResetBubble() { _bubble->ResetBubble(); }
    /// False if the player has been quicker.
    bool PopIfNotPopped();

private:
    engine::Ref<Floating3DRewardedKeyBubbleUIElement> _bubble;
};

}  // namespace game
