#pragma once

#include "engine/core/event.h"
#include "engine/render/text_renderer.h"
#include "game/face/tween_wrapper.h"
#include "game/meta/money_chest.h"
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
class ShopMetaRewardedChestBehaviour : public MoneyChest {
public:
    /// The money, that it was for an advert, and whether it is heaven's.
    static inline engine::Event<int, bool, bool> ChestOpened;

    bool IsPrimaryScore = true;
    engine::Ref<ChestTimerBehaviour> Timer;

    /// The chest is there only if the shop has been `open` before.
    void Initialize(bool open, ShopMetaMinigame& screen);
    void Close();
    void OnClick();
    /// Allows another opening in this visit.
    void ResetChest() { _clickBlock = false; }

private:
    void OnAdvertEnded(bool watched);
    void Pay(int amount) override { ChestOpened.Raise(amount, true, IsPrimaryScore); }

    engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
    RewardedAdvert _advert;
    bool _clickBlock = false;
};

}  // namespace game
