#pragma once

#include <array>

#include "game/meta/shop/shop_types.h"

// What the two shops have in common: where things stand, what they cost and what unlocks them.
namespace game::shop {

/// The landscape is modelled at the size of the mini-games, and enlarged by this much to suit the camera's range.
inline constexpr float kLandscapeScale = 20.5f;
inline constexpr engine::Vec3 kLandscapeCenter{-50, 0, 405};
inline constexpr float kCameraPitch = 38;

inline constexpr float kPlotRadius = 1.9f;
inline constexpr engine::Vec3 kChestPlace{0, 0, -14.4f};
inline constexpr engine::Vec3 kLandmarkPlace{0, 0, 16.4f};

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
/// next cost about a level's pay each, and the last about twenty.
inline constexpr std::array<Offer, 12> kOffers{{
    {{-2.9f, 0, -10.8f}, 0},
    {{2.9f, 0, -10.8f}, 150, 1, Tier::Tier1},
    {{0, 0, -5.4f}, 250, 1, Tier::Tier1},
    {{-5.6f, 0, -5.4f}, 400, 2, Tier::Tier1},
    {{5.6f, 0, -5.4f}, 500, 3, Tier::Tier1},
    {{-2.9f, 0, 0}, 650, 1, Tier::Tier2},
    {{2.9f, 0, 0}, 800, 2, Tier::Tier2},
    {{0, 0, 5.4f}, 1000, 3, Tier::Tier2},
    {{-5.6f, 0, 5.4f}, 1250, 1, Tier::Tier3},
    {{5.6f, 0, 5.4f}, 1500, 2, Tier::Tier3},
    {{-3.1f, 0, 10.8f}, 2000, 3, Tier::Tier3},
    {{3.1f, 0, 10.8f}, 2500, 1, Tier::Tier4},
}};

}  // namespace game::shop
