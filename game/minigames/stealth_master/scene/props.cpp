/*
 * Dresses a yard with things to look at: cracks in the floor, banners and chains at the far wall,
 * and barrels and bones at the sides. AddProps places the first three at fixed spots, then
 * AddClutter tries a fixed list of spots and skips those too near a busy place of the layout. The
 * Build functions make the meshes around their own origin, except the chain, whose mesh already
 * holds its place in the level.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/props/remains.h"
#include "game/art/scenery/cracks.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kBarrelRadius = 0.26f;
constexpr float kBarrelHeight = 0.62f;
constexpr float kPoleHeight = 1.5f;
constexpr Vec2 kBannerSize{0.62f, 0.9f};
constexpr float kLinkRadius = 0.07f;
constexpr int kLinks = 11;
constexpr float kChainSag = 0.22f;
/// Clutter keeps this far from every place that the thief or a guard goes, or that holds something.
constexpr float kClearance = 0.85f;
constexpr int kCracks = 3;

constexpr Color kBannerRed = Rgb(0xB81C2C);
constexpr Color kBannerHem = Rgb(0x6E0E22);

/// A bellied cask of dark wood with iron hoops.
MeshData BuildBarrel()
{
    const float r = kBarrelRadius;
    const float h = kBarrelHeight;
    MeshData barrel = shapes::Lathe(
        {{0, 0}, {r * 0.85f, 0}, {r, h * 0.3f}, {r * 1.06f, h / 2}, {r, h * 0.7f}, {r * 0.85f, h}, {0, h}},
        art::surfaces::kDarkWood, 14);
    for (const float y : {0.12f, 0.5f, 0.88f}) {
        // The hoops follow the belly of the cask: the middle one gets a factor of 1, the outer two
        // 1 - 0.2 * 0.38 = 0.924.
        const float bulge = 1 - 0.2f * std::abs(y - 0.5f);
        barrel.Add(shapes::Ring(r * bulge * 1.04f, 0.025f, art::surfaces::kIron, 16, 5), {.Position = kUp * (y * h)});
    }
    return barrel;
}

/// A red cloth on a pole, hemmed in a darker red, with a gold horned skull on it; the cloth faces -z.
MeshData BuildBanner()
{
    MeshData banner = shapes::Rod({{0, 0, 0}, 0.04f}, {{0, kPoleHeight, 0}, 0.04f}, art::surfaces::kIron, 6);
    banner.Add(shapes::Sphere(0.07f, art::surfaces::kGold, 8), {.Position = kUp * kPoleHeight});
    banner.Add(shapes::Box({kBannerSize.x + 0.16f, 0.05f, 0.05f}, 0.01f, art::surfaces::kIron),
               {.Position = {0, kPoleHeight - 0.08f, -0.05f}});
    // The middle of the cloth: 1.5 - 0.1 - 0.45 = 0.95, so the cloth hangs from 1.4 down to 0.5.
    const float middle = kPoleHeight - 0.1f - kBannerSize.y / 2;
    banner.Add(shapes::Box({kBannerSize.x, kBannerSize.y, 0.03f}, 0.01f, art::Matte(kBannerRed)),
               {.Position = {0, middle, -0.07f}});
    // The pointed hem starts at 0.3 and reaches up 0.22 to 0.52, which tucks it 0.02 over the
    // lower edge of the cloth and leaves no gap.
    banner.Add(shapes::Prism({{0, 0}, {kBannerSize.x / 2, 0.22f}, {-kBannerSize.x / 2, 0.22f}}, 0.035f, 0.005f,
                             art::Matte(kBannerHem)),
               {.Position = {0, middle - kBannerSize.y / 2 - 0.2f, -0.07f}});
    // The emblem: a round head between two horns that curl up and out.
    const Vec3 emblem{0, middle + 0.05f, -0.1f};
    banner.Add(shapes::Disc(0.15f, art::surfaces::kGold, 16), {.Position = emblem, .Euler = {-90, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        banner.Add(shapes::Cone(0.06f, 0.24f, art::surfaces::kGold, 8),
                   {.Position = emblem + Vec3(side * 0.13f, 0.1f, 0), .Euler = {0, 0, -side * 40}});
        banner.Add(shapes::Sphere(0.03f, art::Matte(art::colors::kInk), 6),
                   {.Position = emblem + Vec3(side * 0.055f, 0.02f, -0.01f)});
    }
    return banner;
}

/// Iron links that sag from one point to another along x, each turned a quarter from the last.
MeshData BuildChain(Vec3 from, Vec3 to)
{
    MeshData chain;
    const Vec3 way = to - from;
    for (int i = 0; i < kLinks; ++i) {
        // Each link sits in the middle of its own eleventh of the way, so the first and last stay
        // half a step short of the ends.
        const float share = (static_cast<float>(i) + 0.5f) / kLinks;
        // A parabola stands in for the hanging curve: 4 * share * (1 - share) is 0 at both ends
        // and 1 in the middle, where the sixth link hangs the full 0.22 below the straight line.
        const Vec3 at = from + way * share - kUp * (4 * kChainSag * share * (1 - share));
        // Links are stretched along x to 2 * 0.07 * 1.4 = 0.196. On the 1.6 long chains of
        // AddProps they stand about 0.145 apart, so neighbours overlap and look threaded. A longer
        // chain needs more links.
        chain.Add(shapes::Ring(kLinkRadius, 0.018f, art::surfaces::kIron, 10, 4),
                  {.Position = at, .Euler = {i % 2 == 0 ? 90.0f : 0.0f, 0, 0}, .Scale = {1.4f, 1, 1}});
    }
    return chain;
}

/// Every place of the layout that must stay clear.
std::vector<Vec2> BusyPlaces(const YardLayout& layout)
{
    std::vector<Vec2> places{layout.ThiefStart, layout.Key};
    places.insert(places.end(), layout.Coins.begin(), layout.Coins.end());
    places.insert(places.end(), layout.Pillars.begin(), layout.Pillars.end());
    for (const Patrol& patrol : layout.Guards) {
        places.insert(places.end(), patrol.Points.begin(), patrol.Points.end());
    }
    return places;
}

bool IsClear(Vec2 place, const std::vector<Vec2>& busy)
{
    // A spot exactly kClearance away still counts as clear, and so does any spot when the list is
    // empty.
    return std::ranges::none_of(busy, [place](Vec2 other) { return glm::distance(place, other) < kClearance; });
}

/// Barrels and bones along the side walls, wherever the layout leaves room.
void AddClutter(Node& level, const YardLayout& layout)
{
    const std::vector<Vec2> busy = BusyPlaces(layout);
    // A barrel is at most about 0.295 in radius with its hoops, so an inset of 0.3 just keeps it
    // out of the wall.
    const float side = kYardHalfWidth - 0.3f;
    // The spots are the same for every variant; what differs is which of them the layout's busy
    // places rule out.
    const std::vector<Vec2> barrels{{-side, -1.1f}, {side, 0.9f}, {-side, 3.85f}, {side, -0.6f}, {side, 3.85f}};
    const std::vector<Vec2> bones{{-side + 0.1f, -2.6f}, {side - 0.2f, 2.6f}, {-side + 0.2f, 0.5f}};
    for (const Vec2& place : barrels) {
        if (IsClear(place, busy)) {
            AddModel(level, "Barrel", Mesh::Named("yard barrel", BuildBarrel),
                     {.Position = OnFloor(place), .Euler = {0, place.y * 40, 0}});
        }
    }
    for (const Vec2& place : bones) {
        if (IsClear(place, busy)) {
            AddModel(level, "Bone", art::BoneMesh(),
                     {.Position = OnFloor(place) + kUp * 0.04f, .Euler = {0, place.y * 70, 0}, .Scale = Vec3(0.8f)});
        }
    }
}

}  // namespace

void AddProps(Node& level, const YardLayout& layout, int variant)
{
    // Centred between the near and far walls, and lifted 0.01 so that the cracks do not flicker
    // against the floor.
    art::AddLavaCracks(level, {0, 0.01f, (kYardNear + kYardFar) / 2}, {2 * kYardHalfWidth, kYardFar - kYardNear},
                       kCracks, variant);
    const float back = kYardFar + 0.5f;
    for (const float x : {-1.9f, 1.9f}) {
        AddModel(level, "Banner", Mesh::Named("yard banner", BuildBanner), {.Position = {x, 0, back}});
    }
    // Just in front of the far wall's plane, on the yard's side.
    const float wallFace = kYardFar - 0.02f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 from{side * 1.1f, 0.5f, wallFace};
        const Vec3 to{side * 2.7f, 0.5f, wallFace};
        // The two ends are built into the mesh and the node stays at the origin, so each side
        // needs a mesh of its own, and a name of its own to go with it.
        AddModel(level, "Chain",
                 Mesh::Named(fmt::format("yard chain {}", side), [from, to] { return BuildChain(from, to); }), {},
                 {.CastsShadow = false});
    }
    AddClutter(level, layout);
}

}  // namespace game::stealth_master
