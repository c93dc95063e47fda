#pragma once

#include <array>
#include <string>

#include "engine/core/mesh_data.h"
#include "engine/scene/node.h"

// The things that the shops sell. Each stands on its node, faces -z, and is up to 4 across and 4.5 high.
namespace game::shop {

/// How to make one thing, in its plain and in its epic form.
struct Ware {
    std::string Name;
    engine::MeshData (*Shape)(bool epic) = nullptr;
    /// Adds whatever moves, shines or lives.
    void (*Dress)(engine::Node& model, bool epic) = nullptr;
    /// Of the plain and of the epic form, for a picture to take in.
    engine::Vec2 Heights{3, 4};
};

/// Three things of one rank.
using WareTier = std::array<Ware, 3>;
/// All that one shop sells, from the humblest tier.
using Stock = std::array<WareTier, 4>;

Stock StockOf(bool heaven);
engine::Node& AddWare(engine::Node& parent, const Ware& ware, bool epic);

// Heaven's tiers.
WareTier GardenWares();
WareTier MeadowWares();
WareTier FairWares();
WareTier PalaceWares();

// Hell's.
WareTier CampWares();
WareTier YardWares();
WareTier RiotWares();
WareTier KingdomWares();

}  // namespace game::shop
