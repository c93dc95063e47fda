/*
 * Gathers the four tiers of either shop, and builds a ware by adding its rigid mesh to a new child
 * node before the optional dressing goes onto that same node.
 */
#include "game/meta/shop/wares/ware.h"

#include "game/meta/shop/wares/modelling.h"

namespace game::shop {

Stock StockOf(bool heaven)
{
    return heaven ? Stock{GardenWares(), MeadowWares(), FairWares(), PalaceWares()}
                  : Stock{CampWares(), YardWares(), RiotWares(), KingdomWares()};
}

Node& AddWare(Node& parent, const Ware& ware, bool epic)
{
    Node& model = parent.AddChild(epic ? "Epic" : "Plain");
    AddPart(model, ware.Name, ware.Shape, epic);
    if (ware.Dress != nullptr) {
        ware.Dress(model, epic);
    }
    return model;
}

}  // namespace game::shop
