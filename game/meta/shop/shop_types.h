#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/data/shop_items_data.h"

namespace game {

class ShopMetaItemBehaviour;

/// How an item looks, numbered as the state of its card.
enum class ObjectState { Locked = 0, Unlocked = 1, Opened = 2, Epic = 3 };

/// The rank of an item, from the humblest.
enum class Tier { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3 };

/// Only `TierCount` can ever be met.
enum class PrerequisiteType { EpicCount = 0, TierCount = 1, SpecifiedObjectTier = 2 };

/// One way to unlock a card: by owning this many items of a tier.
struct Prerequisite {
    game::PrerequisiteType PrerequisiteType = game::PrerequisiteType::TierCount;
    int Count = 0;
    Tier TierType = Tier::Tier1;
    std::vector<engine::Ref<ShopMetaItemBehaviour>> Items;
};

/// Where the camera flies to show an item, before it is lifted by ShopMetaCamera::kFlightLift.
struct AnimationSequence {
    engine::Vec3 GoToPosition{0};
    float FiledOfView = 0;
};

}  // namespace game
