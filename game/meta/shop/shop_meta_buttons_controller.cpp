/*
 * Keeps each shop's buttons in step with whether it is available, was opened before and may be
 * clicked now. Entering closes the buttons of both sides, raises ShopOpening and hands over to the
 * ShopMetaManager; returning closes the shop, brings the buttons back and raises ShopClosing. Most
 * conditions turn on IsClickable, so the order in which it is set and the animators are triggered
 * matters throughout. The brief buttons of both sides share one timer.
 */
#include "game/meta/shop/shop_meta_buttons_controller.h"

#include <array>

#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/shop/shop_analytics.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/screens/hud/game_panel_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using engine::Button;
using engine::Ref;

namespace {

constexpr float kBriefSeconds = 1.5f;

std::array<Ref<Button>, 3> EnterButtons(const ShopButtons& buttons)
{
    return {buttons.ShopUIButton, buttons.ShopButton, buttons.BriefButton};
}

void Trigger(Ref<Button> button, std::string_view trigger)
{
    button->Node().Get<engine::Animator>().SetTrigger(trigger);
}

}  // namespace

bool ShopMetaButtonsController::Side::IsAvailable() const
{
    return IsHeaven ? GameConfig::CanShowHeavenShopMeta() : GameConfig::CanShowHellShopMeta();
}

bool ShopMetaButtonsController::Side::WasOpenedBefore() const
{
    return IsHeaven ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore();
}

void ShopMetaButtonsController::Side::SetClickable(bool clickable)
{
    // The flag and the buttons change only together, here. The back button is not among them and
    // has a flag of its own.
    IsClickable = clickable;
    for (const Ref<Button> button : EnterButtons(Buttons)) {
        button->SetEnabled(clickable);
    }
}

ShopMetaButtonsController::ShopMetaButtonsController(const ShopButtons& heaven, const ShopButtons& hell)
    : _heaven{true, heaven}, _hell{false, hell}
{
    // Brings the buttons in line with the flags, which start as false. All the entry buttons must
    // therefore exist by now.
    ButtonsUnclickable();
}

void ShopMetaButtonsController::Initialize()
{
    for (Side* side : {&_heaven, &_hell}) {
        for (const Ref<Button> button : EnterButtons(side->Buttons)) {
            // The handlers are registered under this object, which is how Close finds them again.
            // They point at a side inside it, so they must not outlive it.
            button->Clicked.Add(this, [this, side] { OnShopClick(*side); });
        }
        side->Buttons.BackButton->Clicked.Add(this, [this, side] { ReturnFromShop(*side); });
    }
}

void ShopMetaButtonsController::Close()
{
    for (const Side* side : {&_heaven, &_hell}) {
        for (const Ref<Button> button : EnterButtons(side->Buttons)) {
            button->Clicked.RemoveAll(this);
        }
        side->Buttons.BackButton->Clicked.RemoveAll(this);
    }
}

void ShopMetaButtonsController::ButtonsClickable(bool heaven, bool hell)
{
    for (const auto& [side, isWanted] : {std::pair(&_heaven, heaven), std::pair(&_hell, hell)}) {
        if (isWanted) {
            // Shown first, because ShowButtons does nothing for a side that is already clickable.
            // A shop never opened gets no animation here, but its buttons are enabled all the
            // same.
            ShowButtons(*side, false);
            side->SetClickable(true);
        }
    }
}

void ShopMetaButtonsController::ButtonsUnclickable()
{
    _heaven.SetClickable(false);
    _hell.SetClickable(false);
}

void ShopMetaButtonsController::ShowShopButtons(bool forceOpen)
{
    ShowButtons(_heaven, forceOpen);
    ShowButtons(_hell, forceOpen);
}

void ShopMetaButtonsController::HideShopButtons(bool forceHeaven, bool forceHell)
{
    // The brief ones first: they go only from a side that is still clickable.
    Hide3secButtons(forceHeaven, forceHell);
    HideButtons(_heaven, forceHeaven);
    HideButtons(_hell, forceHell);
}

void ShopMetaButtonsController::OnShopClick(Side& side)
{
    const Ref<GamePanelUI> hud = GameManager::UIManager().GetPanelUI<GamePanelUI>(PanelTypes::GamePanel);
    // Only a tap is reported as an entry: OpenHeavenShopMeta and OpenHellShopMeta go straight to
    // OpenShop, and past these two conditions.
    if (side.IsClickable && !hud->ChestroomOpen) {
        ShopAnalytics::SendEnter(side.IsHeaven);
        OpenShop(side);
    }
}

void ShopMetaButtonsController::OpenShop(const Side& side)
{
    if (!side.IsAvailable()) {
        return;
    }
    // A side opened before is closed even if it was not clickable. One never opened gets no
    // "Close", and is only disabled by the next call.
    HideShopButtons(_heaven.WasOpenedBefore(), _hell.WasOpenedBefore());
    ButtonsUnclickable();
    ShopOpening.Raise();
    sdk::QuilloxSDK::ShowInterstitialAd();
    GameManager::ShopMetaManager().OpenShopMeta(side.IsHeaven);
}

void ShopMetaButtonsController::ReturnFromShop(Side& side)
{
    // The back button stays deaf until OpenBackButton is called, and turns deaf again below, so a
    // second tap does not close the shop twice.
    if (!side.IsAvailable() || !side.IsBackClickable) {
        return;
    }
    ShopAnalytics::SendBack(side.IsHeaven);
    GameManager::ShopMetaManager().CloseShopMeta();
    // Forced, so that leaving one shop also reveals the other if it is available and was never
    // opened.
    ShowShopButtons(true);
    ButtonsClickable(_heaven.WasOpenedBefore(), _hell.WasOpenedBefore());
    ShopClosing.Raise();
    Trigger(side.Buttons.BackButton, "Disable");
    side.IsBackClickable = false;
    sdk::QuilloxSDK::ShowInterstitialAd();
}

void ShopMetaButtonsController::OpenBackButton(Side& side)
{
    Trigger(side.Buttons.BackButton, "Enable");
    side.IsBackClickable = true;
}

void ShopMetaButtonsController::ShowButtons(Side& side, bool forceOpen)
{
    if (side.IsClickable || !side.IsAvailable()) {
        return;
    }
    if (side.WasOpenedBefore()) {
        // The brief buttons come before the flag, since without force they show only for a side
        // that is not yet clickable. This can light the other side's brief button as well, if that
        // side is known and still waiting.
        Show3secButtons(false, false);
        side.SetClickable(true);
        Trigger(side.Buttons.ShopButton, "Open");
    } else if (forceOpen) {
        side.SetClickable(true);
        Trigger(side.Buttons.ShopButton, side.IsHeaven ? "FirstTimeHeaven" : "FirstTimeHell");
        (side.IsHeaven ? GameDataManager::HeavenShopOpened : GameDataManager::HellShopOpened)();
        // This side is clickable by now, so its brief button has to be forced.
        Show3secButtons(side.IsHeaven, !side.IsHeaven);
    }
}

void ShopMetaButtonsController::HideButtons(Side& side, bool force)
{
    // Without force, a side that is already closed gets no second "Close".
    if (force || (side.IsKnown() && side.IsClickable)) {
        side.SetClickable(false);
        Trigger(side.Buttons.ShopButton, "Close");
    }
}

void ShopMetaButtonsController::Show3secButtons(bool forceHeaven, bool forceHell)
{
    bool anyShown = false;
    for (const auto& [side, force] : {std::pair(&_heaven, forceHeaven), std::pair(&_hell, forceHell)}) {
        if (force || (side->IsKnown() && !side->IsClickable)) {
            Trigger(side->Buttons.BriefButton, "Enable");
            anyShown = true;
        }
    }
    if (anyShown) {
        // Starting again counts the 1.5 seconds from the latest showing. When both sides come back
        // together, the call for hell replaces heaven's timer, and the one that is left hides
        // both, as both are known and clickable by then.
        _3secTweenWrapper.Cancel();
        _3secTweenWrapper =
            engine::Tween::After(Node(), kBriefSeconds, [=, this] { Hide3secButtons(forceHeaven, forceHell); });
    }
}

void ShopMetaButtonsController::Hide3secButtons(bool forceHeaven, bool forceHell)
{
    // An early hiding also drops the pending one, so that it cannot fire later on buttons shown
    // anew.
    _3secTweenWrapper.Cancel();
    for (const auto& [side, force] : {std::pair(&_heaven, forceHeaven), std::pair(&_hell, forceHell)}) {
        if (force || (side->IsKnown() && side->IsClickable)) {
            Trigger(side->Buttons.BriefButton, "Disable");
        }
    }
}

}  // namespace game
