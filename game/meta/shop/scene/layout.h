#pragma once

#include <array>

#include "game/meta/shop/shop_types.h"

// What the two shops have in common: where things stand, what they cost and what unlocks them.
namespace game::shop {

/// The landscape is modelled at the size of the mini-games, and enlarged by this much to suit the camera's range.
inline constexpr float kLandscapeScale = 24;
inline constexpr engine::Vec3 kLandscapeCenter{-50, 0, 405};
inline constexpr float kCameraPitch = 38;

inline constexpr float kPlotRadius = 1.9f;
inline constexpr engine::Vec3 kChestPlace{0, 0, -12.6f};
inline constexpr engine::Vec3 kLandmarkPlace{0, 0, 14.2f};

/// The place and the terms of one item.
struct Offer {
    /// In the landscape.
    engine::Vec3 Place{0};
    int Price = 0;
    /// It is unlocked by owning this many items of this tier.
    int NeededCount = 0;
    Tier NeededTier = Tier::Tier1;
};

/// Three to a tier. The first is free, so that a first visit ends with something built however the levels went; the
/// next cost about a level's pay each, and the last about ten.
inline constexpr std::array<Offer, 12> kOffers{{
    {{-2.5f, 0, -9.2f}, 0},
    {{2.5f, 0, -9.2f}, 150, 1, Tier::Tier1},
    {{0, 0, -4.6f}, 250, 1, Tier::Tier1},
    {{-4.8f, 0, -4.6f}, 400, 2, Tier::Tier1},
    {{4.8f, 0, -4.6f}, 500, 3, Tier::Tier1},
    {{-2.5f, 0, 0}, 650, 1, Tier::Tier2},
    {{2.5f, 0, 0}, 800, 2, Tier::Tier2},
    {{0, 0, 4.6f}, 1000, 3, Tier::Tier2},
    {{-4.8f, 0, 4.6f}, 1250, 1, Tier::Tier3},
    {{4.8f, 0, 4.6f}, 1500, 2, Tier::Tier3},
    {{-2.9f, 0, 9.2f}, 2000, 3, Tier::Tier3},
    {{2.9f, 0, 9.2f}, 2500, 1, Tier::Tier4},
}};

}  // namespace game::shop
