#pragma once

namespace engine {
class Node;
}

namespace game {

class GamePanelUI;
class ShopMetaButtonsController;
class ShopMetaManager;

/// Builds both shops, closed.
ShopMetaManager& AddShops(engine::Node& parent, ShopMetaButtonsController& buttons);

/// Gives a HUD that has its menu the ways into the shops and out of them.
ShopMetaButtonsController& AddShopButtons(GamePanelUI& hud);

}  // namespace game
