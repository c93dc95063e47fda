/*
 * Takes a card through its states: Unlocked becomes Rewarded for money, and Rewarded becomes
 * Complete for a watched advert. Each step sets the state and then raises UICardBought, whose
 * listener is expected to call UpdateCard. That starts a flip, and the animation calls one of the
 * Break methods, which change the pictures and reveal the button or tick belonging to the new
 * face.
 */
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"

#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/vibration_manager.h"
#include "game/meta/shop/late_trigger.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using enum game::UICardState;

namespace {

constexpr float kFlipHapticIntensity = 0.2f;
constexpr float kFlipHapticSeconds = 0.4f;

const char* FlipTo(UICardState state)
{
    // Whatever is neither Unlocked nor Rewarded gets the last flip, so Locked must be kept out, as
    // UpdateCard does.
    return state == Unlocked ? "Flip" : state == Rewarded ? "EpicFlip1" : "EpicFlip2";
}

}  // namespace

bool ShopMetaUICardBehaviour::IsBought() const
{
    // Rewarded means that the money is paid and the epic step is still open, so it counts as
    // owned.
    return UICardState == Rewarded || UICardState == Complete;
}

void ShopMetaUICardBehaviour::Initialize(ShopMetaMinigame& screen, game::UICardState state, ShopMetaItemBehaviour& item)
{
    _shopMetaMinigame = screen;
    CorrespondingItem = item;
    UICardState = state;
    // Both buttons share one handler, which goes by the card's state and not by the button
    // pressed.
    MoneyButton->Clicked.Add(this, &ShopMetaUICardBehaviour::OnBuyClicked);
    RwButton->Clicked.Add(this, &ShopMetaUICardBehaviour::OnBuyClicked);
    UpdateCard();
}

void ShopMetaUICardBehaviour::Close()
{
    MoneyButton->Clicked.RemoveAll(this);
    RwButton->Clicked.RemoveAll(this);
    CorrespondingItem->Close();
    VibrationManager::StopContinuousHaptic();
}

void ShopMetaUICardBehaviour::UpdateCard()
{
    LockedButton->SetActive(UICardState == Locked);
    MoneyButton->Node().SetActive(UICardState == Unlocked);
    // This button and the tick stay hidden until the flip's Break method shows them, so they don't
    // appear on the old face.
    RwButton->Node().SetActive(false);
    TickButton->SetActive(false);
    ObjectImage->Node().SetActive(UICardState != Locked);
    PriceText->Text = Price == 0 ? "Free!" : std::to_string(Price);
    if (UICardState == Locked) {
        // A locked card has no flip to change its background halfway, so that is done at once.
        ShowBackground();
    } else {
        StartRoutine(*this, SetTriggerLate(Node().Get<engine::Animator>(), FlipTo(UICardState)));
    }
}

void ShopMetaUICardBehaviour::CheckPrerequisites()
{
    // Runs for all cards at each purchase; the test for Locked keeps those already unlocked from
    // flipping again.
    if (UICardState == Locked && _shopMetaMinigame->CheckPrerequsities(Prerequisites)) {
        UICardState = Unlocked;
        UpdateCard();
        CorrespondingItem->UpdateObject(Unlocked);
    }
}

void ShopMetaUICardBehaviour::OnBuyClicked()
{
    if (UICardState == Unlocked) {
        BuyWithMoney();
    } else if (UICardState == Rewarded) {
        BuyWithRW();
    }
}

void ShopMetaUICardBehaviour::BuyWithMoney()
{
    const bool heaven = _shopMetaMinigame->IsHeaven();
    // Only checks the balance. The price travels with UICardBought, and nothing is deducted here.
    if (!(heaven ? GameDataManager::HavePrimaryMoney(Price) : GameDataManager::HaveSecondaryMoney(Price))) {
        VibrationManager::Vibrate(HapticPreset::Warning);
        GameManager::UIManager().ShowFeedBackText("Not enough money!");
        return;
    }
    sdk::QuilloxSDK::ShowInterstitialAd();
    // Must come before the event, whose listener counts the bought cards and saves their states.
    UICardState = Rewarded;
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    UICardBought.Raise(*this, heaven, Price);
}

void ShopMetaUICardBehaviour::BuyWithRW()
{
    if (!RewardedAdvert::IsReadyOrApologize()) {
        VibrationManager::Vibrate(HapticPreset::Warning);
        return;
    }
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    // The state waits for the advert's outcome: if it wasn't watched, the card stays Rewarded and
    // the button can be pressed again.
    _advert.Show("ShopMetaUnlockEpic" + Node().Name(), [this](bool watched) {
        if (watched) {
            OnEpicStepWatched();
        }
    });
}

void ShopMetaUICardBehaviour::OnEpicStepWatched()
{
    _shopMetaMinigame->SendRWWatchedEvent(*this);
    UICardState = Complete;
    // The price of 0 tells listeners that no money is due for this step.
    UICardBought.Raise(*this, _shopMetaMinigame->IsHeaven(), 0);
}

void ShopMetaUICardBehaviour::NormalFlipBreak()
{
    TurnFace(NormalObjectSprite);
}

void ShopMetaUICardBehaviour::EpicFlip1Break()
{
    TurnFace(EpicObjectSprite);
    RwButton->Node().SetActive(true);
}

void ShopMetaUICardBehaviour::EpicFlip2Break()
{
    TurnFace(EpicObjectSprite);
    TickButton->SetActive(true);
}

void ShopMetaUICardBehaviour::TurnFace(const engine::Sprite& picture)
{
    // Reads the state at the moment the face turns, so background and picture change together.
    ShowBackground();
    ObjectImage->Sprite = picture;
    VibrationManager::ContinuousHaptic(kFlipHapticIntensity, 0, kFlipHapticSeconds);
}

void ShopMetaUICardBehaviour::ShowBackground()
{
    // The state's number is the index, so the sprites must be in the order of the enum; at()
    // throws for a number past the fourth.
    BgImage->Sprite = Sprites.at(static_cast<std::size_t>(UICardState));
}

}  // namespace game
