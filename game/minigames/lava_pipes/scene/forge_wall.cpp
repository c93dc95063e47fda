#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/basalt.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/lava_pipes/scene/pieces.h"

namespace game::lava_pipes {
namespace {

using engine::MeshData;
using engine::Node;
using engine::Vec3;

constexpr int kColumns = 11;
constexpr float kColumnRadius = 0.44f;
constexpr float kColumnSpacing = 0.74f;
constexpr float kWallDepth = 2.2f;
constexpr float kLowestTop = 6.6f;
constexpr float kHighestTop = 9.5f;
constexpr std::uint64_t kWallSeed = 17;

/// A row of tall basalt columns from the lava up past the top of the screen, with a second, lower row behind.
MeshData Wall()
{
    engine::RandomGenerator random(kWallSeed);
    MeshData wall;
    const float half = (kColumns - 1) * kColumnSpacing / 2;
    for (int index = 0; index < kColumns; ++index) {
        const float x = static_cast<float>(index) * kColumnSpacing - half;
        // Tallest at the sides, so that the columns frame the board.
        const float rise = std::abs(x) / half;
        const float top = kLowestTop + (kHighestTop - kLowestTop) * rise * rise + random.Range(-0.3f, 0.3f);
        const float height = top - art::kLavaLevel;
        wall.Add(art::PlainBasaltColumn(kColumnRadius, height, random),
                 {.Position = {x, top, kWallDepth + (index % 2) * 0.12f}});
    }
    return wall;
}

}  // namespace

void AddForgeWall(Node& parent)
{
    Node& land = parent.AddChild("ForgeWall");
    land.Add<art::Scenery>();
    engine::AddModel(land, "Columns", engine::Mesh::Named("lava pipes/wall", Wall));
    art::AddEmbers(parent, {0, 2.5f, -1}, {5, 4, 2}, 18);
}

}  // namespace game::lava_pipes
