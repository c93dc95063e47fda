#pragma once

#include "game/minigames/pray_letters/layouts.h"
#include "game/minigames/pray_letters/rules/wish_maker.h"

// The pieces that the post office is put together from, a file for each.
namespace game::pray_letters {

/// The middle of the lawn that the prayers come from.
inline constexpr engine::Vec3 kIsland{0.1f, 2, 5};
/// How long the money flies once it is sent.
inline constexpr float kDeliverySeconds = 0.7f;
/// The one who prays and the postman stay well back from the camera, even once it has followed the money, where the
/// lighter build of a head reads the same.
inline constexpr float kCoarserHeadBelow = 0.12f;

/// The parts of the letter that the granting of the wish moves.
struct Letter {
    engine::Node& Carrier;
    /// Of no size until then.
    engine::Node& Stamp;
};

/// It flies up from the island, opens, is read, and moves aside. Gives the maker its texts and emojis.
Letter AddLetter(engine::Node& parent, WishMaker& maker);
/// Gives the maker those who pray on it.
void AddIsland(engine::Node& parent, WishMaker& maker);
/// Gives the maker the chest and the bag with all their packs, standing on the parent's origin.
void AddContainers(engine::Node& parent, WishMaker& maker);

}  // namespace game::pray_letters
