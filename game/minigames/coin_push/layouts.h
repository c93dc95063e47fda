#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/minigames/coin_push/rules/collectable.h"

namespace game::coin_push {

/// A heap of coins of one kind: a hexagon of seven on the table, and three in its hollows.
struct CoinHeap {
    CollectableType Kind = CollectableType::Heaven;
    /// Its middle, as (x, z) on the table's top.
    engine::Vec2 Center{0};
    /// Degrees about the vertical, so that no two heaps look alike.
    float Turn = 0;
};

/// A coin lying on its own, as (x, z) on the table's top.
struct LooseCoin {
    CollectableType Kind = CollectableType::Heaven;
    engine::Vec2 Place{0};
};

/// How the coins lie on the table when a round begins. Both bonus levels have one.
struct TableLayout {
    std::vector<CoinHeap> Heaps;
    std::vector<LooseCoin> Loose;
    /// Where the pusher stands, as (x, z).
    engine::Vec2 CollectorStart{0};
};

const std::vector<TableLayout>& TableLayouts();

}  // namespace game::coin_push
