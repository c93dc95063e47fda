#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class ShopMetaButtonsController;
class ShopMetaMinigame;

/// Owns the two shops, and hands the screen from the level to one of them and back.
class ShopMetaManager : public engine::Component {
public:
    /// The shop is up.
    static inline engine::Event<ShopMetaMinigame&> ShopOpened;
    /// The shop is gone and the mini-game is back.
    static inline engine::Event<> ShopClosed;

    ShopMetaManager(ShopMetaMinigame& heavenShop, ShopMetaMinigame& hellShop, ShopMetaButtonsController& buttons);

    void Initialize();
    void OpenShopMeta(bool heaven);
    void CloseShopMeta();

    ShopMetaMinigame& Shop(bool heaven) const;

private:
    void ShowShop(bool heaven);
    void HideShop();

    engine::Ref<ShopMetaMinigame> _heavenShopMetaMiniGameManager;
    engine::Ref<ShopMetaMinigame> _hellShopMetaMiniGameManager;
    engine::Ref<ShopMetaButtonsController> _shopMetaButtonsController;
    /// The one that is open, or was last.
    engine::Ref<ShopMetaMinigame> _currentShopMetaMiniGameManager;
};

}  // namespace game
