/*
 * Switches the screen between the level and one of two shops. Opening and closing go through
 * ScreenTakeover, which is handed ShowShop and HideShop as callbacks, so neither is called
 * directly from here. ShowShop records which shop is current, and the closing side relies on that
 * record, as it isn't told which shop to close.
 */
#include "game/meta/shop/shop_meta_manager.h"

#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/meta/screen_takeover.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/meta/shop/shop_meta_minigame.h"

namespace game {

ShopMetaManager::ShopMetaManager(ShopMetaMinigame& heavenShop, ShopMetaMinigame& hellShop,
                                 ShopMetaButtonsController& buttons)
    : _heavenShopMetaMiniGameManager(heavenShop),
      _hellShopMetaMiniGameManager(hellShop),
      _shopMetaButtonsController(buttons)
{
}

void ShopMetaManager::Initialize()
{
    _heavenShopMetaMiniGameManager->Initialize();
    _hellShopMetaMiniGameManager->Initialize();
}

ShopMetaMinigame& ShopMetaManager::Shop(bool heaven) const
{
    return heaven ? *_heavenShopMetaMiniGameManager : *_hellShopMetaMiniGameManager;
}

void ShopMetaManager::OpenShopMeta(bool heaven)
{
    ScreenTakeover::Begin(*this, [this, heaven] { ShowShop(heaven); });
}

void ShopMetaManager::CloseShopMeta()
{
    if (ScreenTakeover::IsHeldBy(*this)) {
        // Touches are refused before the takeover is ended, not in HideShop, so that no purchase
        // or advert starts in between.
        _currentShopMetaMiniGameManager->StopTakingTouches();
        ScreenTakeover::End(*this, [this] { HideShop(); });
    }
}

void ShopMetaManager::ShowShop(bool heaven)
{
    GameDataManager::EnableMultitouch();
    _currentShopMetaMiniGameManager = Shop(heaven);
    if (heaven) {
        _shopMetaButtonsController->OpenHeavenBackButton();
    } else {
        _shopMetaButtonsController->OpenHellBackButton();
    }
    Shop(heaven).Open(heaven ? GameDataManager::HeavenUICardStates() : GameDataManager::HellUICardStates());
    // Raised after Open, so listeners receive a shop whose cards and items are already set up.
    ShopOpened.Raise(Shop(heaven));
}

void ShopMetaManager::HideShop()
{
    // ShowShop turned multitouch on for the pinch; the mini-game's own setting applies again from
    // here.
    engine::Input::SetMultiTouchEnabled(MiniGameSystemManager::IsMultiTouchOn());
    _currentShopMetaMiniGameManager->Close();
    ShopClosed.Raise();
}

}  // namespace game
