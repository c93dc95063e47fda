#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/face/light_and_shadow_settings.h"
#include "game/meta/shop/shop_types.h"

namespace game {

class ShopCanvas;
class ShopMetaCamera;
class ShopMetaRewardedChestBehaviour;
class ShopMetaUICardBehaviour;

/// A shop's screen: a landscape of items and a row of cards that sell them. Each purchase is shown in its turn, by a
/// flight of the camera and the item's evolution.
class ShopMetaMinigame : public engine::Component, public ILightAndShadowSettingsOverridable {
public:
    /// Whether it was heaven's money, and the price; the epic step costs 0.
    static inline engine::Event<bool, int> ShopBoughtItem;
    static inline engine::Event<const AnimationSequence&> NewSequenceReceived;

    engine::Ref<ShopMetaCamera> ShopCamera;
    /// Card i sells item i.
    std::vector<engine::Ref<ShopMetaItemBehaviour>> Items;
    std::vector<engine::Ref<ShopMetaUICardBehaviour>> Cards;
    engine::Ref<ShopMetaRewardedChestBehaviour> Chest;
    engine::Ref<ShopCanvas> Canvas;

    virtual bool IsHeaven() const = 0;

    void Initialize() { _sequencedUICards.clear(); }
    /// The cards beyond the end of the list are locked.
    void Open(const std::vector<UICardState>& cardStates);
    /// For the last moment before Close, when an advert begun would end with nobody there to hear of it.
    void StopTakingTouches() const;
    void Close();

    /// Whether any one of them is met.
    bool CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const;
    void SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const;
    void SendChestRWWatchedEvent() const;

private:
    void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price);
    void UnlockAndSaveCards() const;
    void OnSequenceCompleted();
    void OnObjectEvolutionComplete();
    int BoughtCount(Tier tier) const;
    int ItemNumberOf(const ShopMetaUICardBehaviour& card) const;

    /// The bought cards whose evolution is still to be shown; the first is being shown.
    std::deque<engine::Ref<ShopMetaUICardBehaviour>> _sequencedUICards;
};

/// Sells for heaven money.
class HeavenShopMetaMinigame final : public ShopMetaMinigame {
public:
    bool IsHeaven() const override { return true; }
};

/// Sells for hell money.
class HellShopMetaMinigame final : public ShopMetaMinigame {
public:
    bool IsHeaven() const override { return false; }
};

}  // namespace game
