/*
 * Models a fountain, an apple tree and a wishing well, with GardenWares pairing the mesh functions
 * with their dressing functions. Fountain is assembled from Basin and Jets, whose arguments have
 * to agree, since the jets must come down on a water surface that a basin or the pool provides.
 * The tree and the well are dressed only when epic; the fountain is a single mesh in both
 * variants.
 */
#include "game/art/characters/attributes.h"
#include "game/art/props/treasure.h"
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

// Used for the standing water of both the fountain and the well.
constexpr Surface kWater{Rgb(0x3CC4FF), 0.9f, 0, 0.45f};
constexpr Surface kSpray{Rgb(0xA8ECFF), 0.9f, 0, 0.55f};

/// A bowl of water on a foot, with its rim at this height.
MeshData Basin(float radius, float height, const Surface& rim)
{
    // The profile must climb from point to point, which needs a height above 0.6; below that,
    // height - 0.42 falls under height * 0.3 and the outline folds back. The callers pass 1.05 and
    // 0.95.
    const std::vector<Vec2> bowl{
        {0.32f, 0}, {0.18f, height * 0.3f}, {0.22f, height - 0.42f}, {radius * 0.8f, height - 0.28f}, {radius, height}};
    return Lathe(bowl, surfaces::kMarble, 16)
        .Add(Ring(radius, 0.1f, rim, 18, 6), {{0, height, 0}})
        .Add(Disc(radius, kWater, 16), {{0, height, 0}});
}

// Sends six arcs out from a point on the axis at the given top. Each lands at distance reach and
// height top - drop, thickening on the way from 0.05 to 0.09.
MeshData Jets(float top, float reach, float drop)
{
    const MeshData jet =
        Curl({{0, top, 0}, 0.05f}, {reach * 0.9f, top + 0.75f, 0}, {{reach, top - drop, 0}, 0.09f}, kSpray);
    return Around(6, jet);
}

MeshData Fountain(bool epic)
{
    const Surface rim = GildedIf(epic, surfaces::kMarble);
    MeshData fountain = Drum(1.5f, 0.42f, 0.06f, surfaces::kMarble, 20)
                            .Add(Ring(1.45f, 0.15f, rim, 22, 6), {{0, 0.45f, 0}})
                            .Add(Disc(1.4f, kWater, 20), {{0, 0.47f, 0}})
                            .Add(Basin(0.85f, 1.05f, rim), {{0, 0.4f, 0}});
    if (!epic) {
        // These jets land at 2.05 - 0.6 = 1.45, the water level of the basin (0.4 + 1.05), and at
        // 0.66 they stay inside its radius of 0.85.
        return fountain.Add(Stick({0, 1.4f, 0}, {0, 2.1f, 0}, 0.12f, kSpray)).Add(Jets(2.05f, 0.66f, 0.6f));
    }
    // With a second basin on top, the jets clear the lower one and fall into the pool: they end at
    // 2.6 - 2.1 = 0.5, just above its water at 0.47, and 1.2 lies between the basin's 0.85 and the
    // pool's 1.4.
    return fountain.Add(Basin(0.52f, 0.95f, rim), {{0, 1.4f, 0}})
        .Add(Jets(2.6f, 1.2f, 2.1f))
        .Add(Stick({0, 2.3f, 0}, {0, 3.1f, 0}, 0.1f, kGilt))
        .Add(Star(0.6f), {{0, 3.5f, 0}, {20, 0, 0}})
        .Add(Around(8, Bead(0.17f, Glossy(kPink)), {{0, 0.25f, 1.52f}}));
}

MeshData AppleTree(bool epic)
{
    const Color leaves = epic ? Rgb(0xFF9CCB) : Rgb(0x38B848);
    const Surface fruit = GildedIf(epic, Glossy(Rgb(0xFF3C48)));
    MeshData tree = Curl({{}, 0.38f}, {0.2f, 0.8f, 0}, {{0, 1.9f, 0}, 0.2f}, surfaces::kWood)
                        .Add(Sphere(0.95f, Matte(Lerp(leaves, kLemon, 0.18f))), {{0, 2.55f, 0}})
                        .Add(Around(5, Sphere(0.66f, Matte(leaves), 12), {{0, 2.05f, 0.72f}}));
    for (const Vec3& place : {OnCircle(-38, 1.36f, 2.15f), OnCircle(36, 1.36f, 2.2f), OnCircle(0, 0.92f, 2.7f),
                              OnCircle(-75, 0.8f, 3.05f), OnCircle(60, 0.62f, 3.25f), OnCircle(105, 1.25f, 2.45f)}) {
        tree.Add(Bead(0.21f, fruit), {place});
    }
    // Two fallen fruits: at y = 0.2 with radius 0.21 they rest on the ground.
    tree.Add(Bead(0.21f, fruit), {{0.8f, 0.2f, -0.9f}}).Add(Bead(0.21f, fruit), {{1.1f, 0.2f, -0.5f}});
    if (!epic) {
        return tree;
    }
    // Only the tree is enlarged. The ring and the flower are added to the outer mesh afterwards,
    // so their sizes and places are final values.
    return MeshData()
        .Add(tree, {.Scale = Vec3(1.15f)})
        .Add(Ring(0.55f, 0.17f, kGilt, 14, 6), {{0, 0.1f, 0}})
        .Add(Flower(kWhite), {{0.2f, 0, -1.45f}});
}

void DressAppleTree(Node& model, bool epic)
{
    if (epic) {
        // The enlarged crown ends at 1.15 * (2.55 + 0.95), about 4.03, so a halo at 4.35 floats
        // clear of the leaves.
        Bob(art::AddHalo(model, {{0, 4.35f, 0}, {0, 0, 8}, Vec3(1.7f)}, art::Detail::Crowd), 0.15f);
        AddExtra(model, art::SoulLook(1), art::Move::Dance, {-0.95f, 0, -1.2f}, 0.6f);
    }
}

MeshData WishingWell(bool epic)
{
    const Surface stone = Matte(epic ? Rgb(0xFFF8F0) : Rgb(0xB4B8E4));
    const Surface timber = GildedIf(epic, surfaces::kWood);
    const Surface tiles = Glossy(epic ? Rgb(0x9A68F8) : Rgb(0xFF5C5C));
    // The second course of stones starts on the opposite side, at z = -0.92. With nine stones,
    // half a turn is four and a half steps, so the joints are staggered like brickwork; an even
    // count would line them up.
    MeshData well = Drum(0.92f, 0.8f, 0.04f, Matte(Rgb(0x8488C4)), 14)
                        .Add(Around(9, Block({0.62f, 0.38f, 0.26f}, stone), {{0, 0, 0.92f}}))
                        .Add(Around(9, Block({0.62f, 0.38f, 0.26f}, stone), {{0, 0.4f, -0.92f}}))
                        .Add(Ring(0.9f, 0.15f, GildedIf(epic, stone), 16, 6), {{0, 0.85f, 0}})
                        .Add(Disc(0.85f, kWater, 14), {{0, 0.84f, 0}})
                        .AddMirrored(Block({0.2f, 1.8f, 0.2f}, timber), {{0.88f, 0.8f, 0}})
                        .Add(Stick({-1.15f, 2.1f, 0}, {1.15f, 2.1f, 0}, 0.08f, timber))
                        .Add(Stick({0, 2.1f, 0}, {0, 1.5f, 0}, 0.03f, surfaces::kBone))
                        .Add(Drum(0.24f, 0.36f, 0.04f, timber, 10), {{0, 1.2f, 0}})
                        .Add(Gable({2, 0.75f, 0.8f}, surfaces::kMarble), {{0, 2.5f, 0}})
                        .AddMirrored(Block({1.65f, 0.16f, 1.15f}, tiles), {{0.62f, 2.75f, 0}, {0, 0, -36}});
    if (epic) {
        well.Add(Star(0.5f), {{0, 3.8f, -0.2f}, {20, 0, 0}})
            .AddMirrored(art::BuildHoard(art::Money::Coin, {0.5f, 0.35f, 0.45f}, 4), {{1.05f, 0, -1}});
    }
    return well;
}

void DressWishingWell(Node& model, bool epic)
{
    if (epic) {
        AddWingsAt(model, art::WingStyle::Feathered, {0.9f, 2.2f, 0.2f}, 0.85f);
    }
}

}  // namespace

WareTier GardenWares()
{
    // Raising or lowering the topmost piece calls for a new number here: the normal tree ends at
    // 2.55 + 0.95 = 3.5.
    return {{{"Fountain", Fountain, nullptr, {2.5f, 4}},
             {"Apple Tree", AppleTree, DressAppleTree, {3.5f, 4.6f}},
             {"Wishing Well", WishingWell, DressWishingWell, {3.4f, 4.2f}}}};
}

}  // namespace game::shop
