#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/meta/rewarded_advert.h"
#include "game/meta/shop/shop_types.h"

namespace game {

class ShopMetaMinigame;

/// The card that sells one item: first for money, and then its epic form for an advert. The animator on its node has
/// the triggers "Flip", "EpicFlip1" and "EpicFlip2".
class ShopMetaUICardBehaviour : public engine::Component {
public:
    /// The card, whether it was heaven's money, and how much.
    engine::Event<ShopMetaUICardBehaviour&, bool, int> UICardBought;

    /// The backgrounds, by state.
    std::array<engine::Sprite, 4> Sprites;
    /// One of these four shows, by state.
    engine::Ref<engine::Node> LockedButton;
    engine::Ref<engine::Button> MoneyButton;
    engine::Ref<engine::Button> RwButton;
    engine::Ref<engine::Node> TickButton;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Image> ObjectImage;
    engine::Sprite NormalObjectSprite;
    engine::Sprite EpicObjectSprite;

    game::AnimationSequence AnimationSequence;
    int Price = 0;
    std::vector<Prerequisite> Prerequisites;

    game::UICardState UICardState = game::UICardState::Locked;
    engine::Ref<ShopMetaItemBehaviour> CorrespondingItem;

    bool IsBought() const;

    void Initialize(ShopMetaMinigame& screen, game::UICardState state, ShopMetaItemBehaviour& item);
    void Close();
    /// Flips the card to the face of its state.
    void UpdateCard();
    /// Unlocks a locked card, and its item, if what has been bought allows it.
    void CheckPrerequisites();
    void OnBuyClicked();

    // The flips call these as the face turns.
    void NormalFlipBreak();
    void EpicFlip1Break();
    void EpicFlip2Break();

private:
    void BuyWithMoney();
    void BuyWithRW();
    void OnEpicStepWatched();
    void TurnFace(const engine::Sprite& picture);
    void ShowBackground();

    engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
    RewardedAdvert _advert;
};

}  // namespace game
