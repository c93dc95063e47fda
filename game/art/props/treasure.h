#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace game::art {

/// Heaven's money is the gold coin, hell's the red gem.
enum class Money { Coin, Gem };
/// How much money lies in a pile: they are about 1, 1.4 and 1.9 across.
enum class PileSize { Small, Medium, Large };

inline constexpr float kCoinRadius = 0.35f;
inline constexpr float kCoinThickness = 0.12f;

/// One piece 0.7 across, upright around the origin; a coin's faces look along z. For particles and for heaps, since
/// without an outline a coin costs half.
engine::Mesh MoneyMesh(Money money);
/// One piece, to be picked up or shown off.
engine::Node& AddMoney(engine::Node& parent, Money money, const engine::Pose& pose = {});
/// A pile that stands on its node.
engine::Node& AddPile(engine::Node& parent, Money money, PileSize size, const engine::Pose& pose = {});
/// A bulging sack 1.2 tall that stands on its node, with its emblem towards +z.
engine::Node& AddSack(engine::Node& parent, Money money, const engine::Pose& pose = {});
/// A golden key 1.2 long, upright around its node with the bow at the top, flat in z.
engine::Node& AddKey(engine::Node& parent, const engine::Pose& pose = {});

/// The sides round a coin that is seen on its own.
inline constexpr int kCoinSides = 20;

// For props that have treasure built in.
/// One piece, as MoneyMesh has it. A heap of coins that lie over one another reads as well with fewer sides round each.
engine::MeshData BuildMoney(Money money, int coinSides = kCoinSides);
/// A low mound strewn with money, filling an ellipse of these radii around the origin.
engine::MeshData BuildHoard(Money money, engine::Vec3 radii, int pieces);

}  // namespace game::art
