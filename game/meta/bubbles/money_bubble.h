#pragma once

#include "game/face/feedback_type.h"
#include "game/meta/bubbles/floating_3d_item_overlay_ui.h"
#include "game/meta/rewarded_advert.h"

namespace engine {
class Animator;
}

namespace game {

class AnimEventTriggerDetector;

/// A bubble that gives heaven or hell money for an advert. It offers one advert each time its overlay opens.
class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    static constexpr int kPrize = 500;
    /// The amount, and whether it is hell money.
    static inline engine::Event<int, bool, FeedbackType> RewardedWatched;

    explicit Floating3DRewardedMoneyBubbleUIElement(OverlayTypes moneyBubbleType) : _moneyBubbleType(moneyBubbleType) {}

    /// Has the triggers "Hit" and "Pop", and sends a nameless event when it has popped.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<AnimEventTriggerDetector> EventTriggerDetector;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    bool IsSecondary() const { return _moneyBubbleType != OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI; }
    void OnAdvertEnded(bool watched);

    OverlayTypes _moneyBubbleType;
    RewardedAdvert _advert;
    bool _blocked = false;
};

/// The overlay in which one of the two money bubbles floats.
class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    using Floating3DItemOverlayUI::Floating3DItemOverlayUI;
};

}  // namespace game
