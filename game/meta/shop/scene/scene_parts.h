#pragma once

#include "engine/ui/scroll_view.h"
#include "game/meta/shop/scene/layout.h"
#include "game/meta/shop/wares/ware.h"

namespace game {
class ShopMetaMinigame;
class ShopMetaUICardBehaviour;
class WelcomeScreen;
}  // namespace game

// The pieces that a shop's scene is put together from.
namespace game::shop {

/// The ground under every plot, and all that surrounds it.
void AddHeavenLandscape(engine::Node& landscape);
void AddHellLandscape(engine::Node& landscape);

/// Both models of a ware on their plot, with the clouds and the evolutions.
ShopMetaItemBehaviour& AddItem(engine::Node& landscape, const Ware& ware, engine::Vec3 place, bool heaven);
/// Makes the item's look before its purchase, from the materials that it has by now.
void PrepareUnboughtLook(ShopMetaItemBehaviour& item, bool heaven);

/// The strip along the bottom of the screen, which opens at the shop's first card that is for sale.
engine::ScrollView& AddCardRow(engine::Node& canvas, ShopMetaMinigame& shop);
/// Adds a card at the end of the row.
ShopMetaUICardBehaviour& AddCard(engine::ScrollView& row, const Ware& ware, bool heaven);
/// A picture of a model, taken whenever the owner comes into sight, a few pictures a frame: this one after `turn`
/// others. It is let go while the owner is hidden.
engine::Sprite AddPortrait(engine::Node& owner, const Ware& ware, bool epic, int turn);

WelcomeScreen& AddWelcomeScreen(engine::Node& canvas, bool heaven);

}  // namespace game::shop
