#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr int kSides = 14;
constexpr float kHalf = kCoinHeight / 2;
/// Coins in a heap lie this much apart, so that none starts inside another.
constexpr float kSpacing = 2 * kCoinRadius + 0.03f;
constexpr float kLayerGap = kCoinHeight + 0.005f;
constexpr float kCoinMass = 1;
constexpr float kCoinFriction = 0.35f;
constexpr float kCoinDrag = 0.4f;
constexpr float kCoinAngularDrag = 0.6f;

/// The ground lies this far below the top, wide enough to catch a coin that leaves by any edge.
constexpr float kGroundDepth = 4;
constexpr Vec3 kGroundSize{40, 1, 40};
/// Coins come back into the lanes between the heaps, clear of the rims and of the magnet: heaven's at the far left,
/// hell's at the near right. They scatter so that coins that come back together do not land in one another.
constexpr Vec3 kHeavenSpawn{-1.1f, 1.4f, 1.75f};
constexpr Vec3 kHellSpawn{1.1f, 1.4f, -1.75f};
constexpr float kSpawnScatter = 0.35f;

/// One face of a coin, looking up from y = 0: a raised rim round a sunken field.
MeshData Face(const engine::Surface& rim, const engine::Surface& field)
{
    MeshData face = shapes::Lathe(
        {{kCoinRadius, 0}, {kCoinRadius - 0.015f, kHalf}, {kCoinRadius - 0.06f, kHalf}, {kCoinRadius - 0.08f, 0.02f}},
        rim, kSides);
    return face.Add(shapes::Disc(kCoinRadius - 0.08f, field, kSides), {{0, kHalf - 0.03f, 0}});
}

/// Gold, with a halo stamped on each face.
MeshData HeavenCoin()
{
    constexpr engine::Surface kField{engine::Rgb(0xFFB21E), 0.6f, 0.6f, 0.45f};
    constexpr engine::Surface kHalo{art::colors::kPaleGold, 0.7f, 0, 0.6f};
    MeshData face = Face(art::surfaces::kBrightGold, kField);
    face.Add(shapes::Ring(0.12f, 0.035f, kHalo, 12, 4), {{0, kHalf - 0.01f, 0}});
    return MeshData().Add(face).Add(face, {.Euler = {180, 0, 0}});
}

/// Red in a black rim, with a pair of horns stamped on each face.
MeshData HellCoin()
{
    constexpr engine::Surface kRim{engine::Rgb(0x2A0C1E), 0.7f, 0.2f, 0.4f};
    constexpr engine::Surface kField{engine::Rgb(0xE0182E), 0.8f, 0, 0.4f};
    constexpr engine::Surface kHorn{engine::Rgb(0x1A0612), 0.6f, 0, 0.5f};
    MeshData face = Face(kRim, kField);
    const MeshData horn = shapes::Cone(0.045f, 0.16f, kHorn, 6);
    for (const float side : {-1.0f, 1.0f}) {
        // Lying on the field and curling outward and up, as horns do.
        face.Add(horn, {{side * 0.07f, kHalf - 0.02f, -0.02f}, {90, 0, side * -35}, Vec3(1, 1, 0.6f)});
    }
    return MeshData().Add(face).Add(face, {.Euler = {180, 0, 0}});
}

Node& AddCoin(Node& pack, CollectableType kind, const Vec3& place, float turn)
{
    Node& coin = pack.AddChild("Coin", {.Position = place, .Euler = {0, turn, 0}});
    auto& collider = coin.Add<engine::CylinderCollider>(kCoinRadius, kCoinHeight);
    collider.Friction = kCoinFriction;
    auto& body = coin.Add<engine::RigidBody>();
    body.Mass = kCoinMass;
    body.Drag = kCoinDrag;
    body.AngularDrag = kCoinAngularDrag;
    body.CanSleep = true;
    coin.Add<Collectable>().Type = kind;
    engine::AddModel(coin, "Face", CoinMesh(kind));
    return coin;
}

/// Seven coins in a hexagon, and three in the hollows over them.
void AddHeap(Node& pack, const CoinHeap& heap)
{
    const auto at = [&heap](float radius, float degrees, int layer) {
        const float angle = degrees + heap.Turn;
        return Vec3(heap.Center.x + radius * engine::CosDegrees(angle), kHalf + kLayerGap * static_cast<float>(layer),
                    heap.Center.y + radius * engine::SinDegrees(angle));
    };
    AddCoin(pack, heap.Kind, at(0, 0, 0), heap.Turn);
    for (int i = 0; i < 6; ++i) {
        AddCoin(pack, heap.Kind, at(kSpacing, 60.0f * static_cast<float>(i), 0), heap.Turn + 17.0f * i);
    }
    for (int i = 0; i < 3; ++i) {
        AddCoin(pack, heap.Kind, at(kSpacing / std::sqrt(3.0f), 30 + 120.0f * static_cast<float>(i), 1), 40.0f * i);
    }
}

}  // namespace

engine::Mesh CoinMesh(CollectableType kind)
{
    return kind == CollectableType::Heaven ? engine::Mesh::Named("bonus heaven coin", HeavenCoin)
                                           : engine::Mesh::Named("bonus hell coin", HellCoin);
}

void AddCoins(Node& table, CoinPushManager& manager, const TableLayout& layout)
{
    Node& heaven = table.AddChild("HeavenCoinPack");
    Node& hell = table.AddChild("HellCoinPack");
    const auto packOf = [&](CollectableType kind) -> Node& { return kind == CollectableType::Heaven ? heaven : hell; };
    for (const CoinHeap& heap : layout.Heaps) {
        AddHeap(packOf(heap.Kind), heap);
    }
    for (const LooseCoin& coin : layout.Loose) {
        AddCoin(packOf(coin.Kind), coin.Kind, {coin.Place.x, kHalf, coin.Place.y}, 0);
    }
    manager.HeavenCoinPack = heaven;
    manager.HellCoinPack = hell;

    Node& ground = table.AddChild("Ground", {.Position = {0, -kGroundDepth, 0}});
    ground.Add<engine::BoxCollider>(kGroundSize).IsTrigger = true;
    auto& pooler = ground.Add<BonusGamePoolerGround>();
    pooler.HeavenSpawnPoint = table.AddChild("HeavenSpawnPoint", {.Position = kHeavenSpawn});
    pooler.HellSpawnPoint = table.AddChild("HellSpawnPoint", {.Position = kHellSpawn});
    pooler.SpawnScatter = kSpawnScatter;
}

}  // namespace game::coin_push
