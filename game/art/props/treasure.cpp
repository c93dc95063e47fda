/*
 * Models the two kinds of money and what is made of them: stacks, mounds, piles, sacks and a key.
 * Coin and Gem are the basic pieces; BuildMoney chooses between them, and the larger props merge
 * copies into one mesh, so a pile is a single node however many pieces it shows. The scattered
 * pieces draw on generators seeded with their own count, so that equal arguments repeat the same
 * draws. The Add functions wrap the builders in named meshes and choose whether a material draws
 * the outline.
 */
#include "game/art/props/treasure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

const Material kOutlined{.Outline = 0.02f};
constexpr Vec3 kLyingFlat{90, 0, 0};

/// A low pyramid in the shape of a star, facing +z.
MeshData Star(float radius, float height, const Surface& surface)
{
    const std::vector<Vec2> outline = shapes::StarOutline(5, radius, radius * 0.52f);
    return shapes::Sheet(static_cast<int>(outline.size()), 1, [&](Vec2 uv) {
        // Row 0 gathers all its vertices in the raised tip and row 1 follows the outline. The
        // remainder takes the last column, where uv.x is 1, back to corner 0 and so closes the
        // star.
        const Vec2 corner = outline[RoundToInt(uv.x * static_cast<float>(outline.size())) % outline.size()];
        return Vertex{Vec3(corner * uv.y, height * (1 - uv.y)), kForward, surface};
    });
}

MeshData Coin(int sides)
{
    constexpr float kHalf = kCoinThickness / 2;
    constexpr float kField = 0.025f;
    // Half a coin, facing up: from the middle of the edge over a raised rim and down to a sunken
    // field. Two halves, turned to opposite sides, make the full thickness of 0.12.
    MeshData face = shapes::Lathe({{kCoinRadius, 0}, {0.32f, kHalf}, {0.27f, kHalf}, {0.245f, kField}},
                                  surfaces::kBrightGold, sides);
    face.Add(shapes::Disc(0.25f, {Rgb(0xFFA81C), 0.6f, 0.5f, 0.45f}, sides), {{0, kField, 0}});
    // The extra 0.004 keeps the star's border off the disc, where the two would flicker in one
    // plane.
    face.Add(Star(0.2f, 0.05f, {colors::kPaleGold, 0.6f, 0, 0.55f}), {{0, kField + 0.004f, 0}, {-90, 180, 0}});
    return MeshData().Add(face, {.Euler = {-90, 0, 0}}).Add(face, {.Euler = {-90, 180, 0}});
}

/// Every facet has a shade of its own, which is what makes a gem glitter as it turns.
MeshData Gem()
{
    constexpr int kSides = 6;
    const MeshData cut =
        shapes::Lathe({{0, -0.33f}, {0.37f, 0.08f}, {0.23f, 0.28f}, {0, 0.28f}}, surfaces::kRuby, kSides);
    MeshData gem;
    for (std::size_t i = 0; i < cut.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return cut.Vertices[cut.Indices[i + k]].Position; };
        const Vec3 normal = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        // Doubling the angle gives opposite sides the same shade: a facet that faces 45 or 225
        // degrees gets 1, one that faces 135 gets 0.
        const float sparkle = 0.5f + 0.5f * glm::sin(2 * std::atan2(normal.z, normal.x));
        Surface paint = surfaces::kRuby;
        paint.Albedo = normal.y > 0 ? Lerp(Rgb(0xFF1840), Rgb(0xFFC0C8), normal.y > 0.99f ? 0.62f : 0.5f * sparkle)
                                    : Lerp(Rgb(0xB00838), Rgb(0xFF2848), sparkle);
        for (std::size_t k = 0; k < 3; ++k) {
            gem.Indices.push_back(static_cast<std::uint32_t>(gem.Vertices.size()));
            gem.Vertices.push_back({corner(k), normal, paint});
        }
    }

    // A material's outline would split open between the facets, so the gem brings its own: a larger one, inside out.
    MeshData outline;
    outline.Add(cut, {.Scale = Vec3(1.085f)}).Edit([](Vertex& vertex) { vertex.Paint = Glowing(Rgb(0x780C30)); });
    // Reversing the whole list turns each triangle's winding and keeps its three indices together.
    // With back faces culled, only the far side of the larger shell is drawn, as a border round
    // the gem.
    std::ranges::reverse(outline.Indices);
    return gem.Add(outline);
}

MeshData CoinStack(int coins)
{
    RandomGenerator random(coins);
    const MeshData edge =
        shapes::Lathe({{0.3f, 0}, {kCoinRadius, kCoinThickness / 2}, {0.3f, kCoinThickness}, {0, kCoinThickness}},
                      surfaces::kBrightGold, 12);
    MeshData stack;
    for (int i = 0; i < coins - 1; ++i) {
        const Vec2 slip = random.InsideUnitCircle() * 0.04f;
        stack.Add(edge, {{slip.x, kCoinThickness * static_cast<float>(i), slip.y}});
    }
    // Only the top coin is a full one, laid flat; those below are plain edges with a lid. Its
    // centre is half a coin under the top of the stack: for 6 coins at 0.66, with the rim at 0.72.
    // There must be at least one coin.
    return stack.Add(Coin(12), {{0, kCoinThickness * (static_cast<float>(coins) - 0.5f), 0}, kLyingFlat});
}

MeshData Pile(Money money, PileSize size)
{
    constexpr Vec3 kPieceScale(0.75f);
    MeshData pile;
    if (size != PileSize::Small) {
        pile = size == PileSize::Large ? BuildHoard(money, {0.85f, 0.7f, 0.75f}, 26)
                                       : BuildHoard(money, {0.6f, 0.4f, 0.55f}, 12);
    }
    const float spread = size == PileSize::Small ? 0.27f : size == PileSize::Medium ? 0.5f : 0.72f;
    if (money == Money::Coin) {
        pile.Add(CoinStack(6), {{-spread, 0, -0.12f}, {}, kPieceScale})
            .Add(CoinStack(4), {{spread, 0, 0}, {}, kPieceScale});
        return pile.Add(Coin(16), {{0, 0.25f, spread + 0.1f}, {-20, 0, 0}, kPieceScale});
    }
    pile.AddMirrored(Gem(), {{spread, 0.17f, 0.1f}, {20, 0, -42}, kPieceScale});
    return pile.Add(Gem(), {{0, size == PileSize::Small ? 0.4f : spread + 0.08f, 0}, {12, 0, 0}});
}

MeshData Sack(Money money)
{
    constexpr int kFolds = 6;
    const std::vector<Vec2> profile{{0, 0},         {0.36f, 0.01f}, {0.52f, 0.14f}, {0.56f, 0.36f}, {0.47f, 0.62f},
                                    {0.28f, 0.82f}, {0.18f, 0.92f}, {0.27f, 1.06f}, {0.35f, 1.18f}, {0, 1.05f}};
    const Surface cloth = Matte(money == Money::Coin ? Rgb(0xF0C890) : Rgb(0x8A56C0));
    MeshData sack = shapes::Lathe(profile, cloth, 4 * kFolds).Edit([](Vertex& vertex) {
        // Six folds run round the sack, flat below 0.5 and at full depth from 1.1 up. With four
        // sides to a fold, the corners fall on crest, flank, trough and flank. The edit comes
        // before the cord and the emblem are added, or it would crumple them too.
        const float fold = CosDegrees(360 * kFolds * vertex.Uv.x) * SmoothStep(0.5f, 1.1f, vertex.Position.y);
        vertex.Position *= Vec3(1 + 0.16f * fold, 1, 1 + 0.16f * fold);
        vertex.Occlusion = Clamp01(1 + 0.5f * fold);
    });
    sack.Add(shapes::Ring(0.21f, 0.05f, surfaces::kGold, 14, 6), {{0, 0.91f, 0}});
    return sack.Add(BuildMoney(money), {{0, 0.43f, 0.55f}, {-10, 0, 0}, {0.7f, 0.7f, 0.45f}});
}

MeshData Key()
{
    MeshData key = shapes::Rod({{0, -0.53f, 0}, 0.07f}, {{0, 0.12f, 0}, 0.07f}, surfaces::kBrightGold, 10);
    // The bow's ring is turned upright here, and its lowest point, 0.32 - 0.2 = 0.12, meets the
    // end of the shaft.
    key.Add(shapes::Ring(0.2f, 0.08f, surfaces::kBrightGold, 20), {{0, 0.32f, 0}, kLyingFlat});
    key.Add(shapes::Ring(0.08f, 0.04f, surfaces::kBrightGold, 10, 6), {{0, 0, 0}});
    key.Add(shapes::Box({0.26f, 0.11f, 0.1f}, 0.035f, surfaces::kBrightGold), {{0.14f, -0.46f, 0}});
    return key.Add(shapes::Box({0.2f, 0.11f, 0.1f}, 0.035f, surfaces::kBrightGold), {{0.11f, -0.28f, 0}});
}

}  // namespace

MeshData BuildMoney(Money money, int coinSides)
{
    return money == Money::Coin ? Coin(coinSides) : Gem();
}

MeshData BuildHoard(Money money, Vec3 radii, int pieces)
{
    const bool isGold = money == Money::Coin;
    const Surface bulk = isGold ? Surface{Rgb(0xF0A020), 0.5f, 0.6f, 0.2f} : Surface{Rgb(0xB01440), 0.6f, 0, 0.3f};
    const MeshData piece = isGold ? Coin(8) : Gem();
    MeshData hoard;
    hoard.Add(shapes::Lathe({{1, 0}, {0.8f, 0.45f}, {0.45f, 0.82f}, {0, 0.95f}}, bulk, 12), {.Scale = radii});

    RandomGenerator random(pieces);
    for (int i = 0; i < pieces; ++i) {
        // A sunflower's spiral covers the mound evenly.
        const float reach = std::sqrt((static_cast<float>(i) + 0.3f) / static_cast<float>(pieces));
        const float angle = 137.5f * static_cast<float>(i);
        const Vec3 place(reach * CosDegrees(angle), 1 - reach * reach * 0.78f, reach * SinDegrees(angle));
        // Dividing by the radii gives an ellipsoid's normal at place * radii, so coins lie along
        // the slope and not level; the random part then tilts each a little. No radius may be
        // zero.
        const Vec3 outward = Normalized(place / radii) + random.InsideUnitSphere() * 0.4f;
        const Quat turn = LookRotation(outward) * (isGold ? kNoRotation : FromEuler({60, 0, 0}));
        hoard.Add(piece, Compose(place * radii, turn, Vec3(0.58f)));
    }
    return hoard;
}

Mesh MoneyMesh(Money money)
{
    return Mesh::Named(money == Money::Coin ? "coin" : "gem", [money] { return BuildMoney(money); });
}

Node& AddMoney(Node& parent, Money money, const Pose& pose)
{
    return money == Money::Coin ? AddModel(parent, "Coin", MoneyMesh(money), pose, kOutlined)
                                : AddModel(parent, "Gem", MoneyMesh(money), pose);
}

Node& AddPile(Node& parent, Money money, PileSize size, const Pose& pose)
{
    // Money and size both shape the mesh, so both go into its name: a large pile of coins is "pile
    // 0 2".
    const std::string name = fmt::format("pile {} {}", static_cast<int>(money), static_cast<int>(size));
    return AddModel(parent, "Pile", Mesh::Named(name, [=] { return Pile(money, size); }), pose);
}

Node& AddSack(Node& parent, Money money, const Pose& pose)
{
    const Mesh sack = Mesh::Named(money == Money::Coin ? "coin sack" : "gem sack", [money] { return Sack(money); });
    return AddModel(parent, "Sack", sack, pose, kOutlined);
}

Node& AddKey(Node& parent, const Pose& pose)
{
    return AddModel(parent, "Key", Mesh::Named("key", Key), pose, kOutlined);
}

}  // namespace game::art
