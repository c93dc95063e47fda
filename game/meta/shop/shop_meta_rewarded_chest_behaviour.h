#pragma once

#include <optional>

#include "engine/motion/animator.h"
#include "engine/render/text_renderer.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/meta/rewarded_advert.h"

namespace game {

class ShopMetaMinigame;

/// Counts five minutes down on a label, again and again. It is only for show.
class ChestTimerBehaviour : public engine::Component {
public:
    explicit ChestTimerBehaviour(engine::TextRenderer& text) : _text(text) {}

    void Initialize() { ResetTimer(); }
    void ResetTimer();
    void StopCounting();

private:
    void ShowTimeLeft(float seconds) const;

    engine::Ref<engine::TextRenderer> _text;
    TweenWrapper _chestTimeTween;
};

/// A shop's chest, which opens for an advert once a visit. Its collider is on the same node.
class ShopMetaRewardedChestBehaviour : public engine::Component {
public:
    /// The money, that it was for an advert, and whether it is heaven's.
    static inline engine::Event<int, bool, bool> ChestOpened;

    bool IsPrimaryScore = true;
    engine::Ref<engine::TextRenderer> MoneyAmountText;
    /// Its trigger "Open" plays a clip that reports "Opened" to the detector.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<AnimEventTriggerDetector> Detector;
    engine::Ref<ChestTimerBehaviour> Timer;

    /// The chest is there only if the shop has been `open` before.
    void Initialize(bool open, ShopMetaMinigame& screen);
    /// Pays what an opening that is cut short still owes.
    void Close();
    void OnClick();
    /// Allows another opening in this visit.
    void ResetChest() { _clickBlock = false; }

private:
    void Open();
    void Pay();

    engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
    RewardedAdvert _advert;
    bool _clickBlock = false;
    /// From the end of the advert until it is paid.
    std::optional<int> _containingMoney;
};

}  // namespace game
