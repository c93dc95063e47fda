#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Vec3 kLawnCenter{0, 0, 1};
/// For what lies so flat on the lawn that its shadow would not show.
const Material kFlat{.CastsShadow = false};
constexpr float kLawnLevel = -0.16f;
constexpr std::array kPonds{Vec3(-7.2f, kLawnLevel, 0), Vec3(6.7f, kLawnLevel, -9.8f)};
constexpr std::array kGrove{Vec3(7.2f, 0, 0.8f),  Vec3(8.4f, 0, -1.2f), Vec3(-6.7f, 0, -10),  Vec3(-7, 0, 10.5f),
                            Vec3(7.2f, 0, 10.8f), Vec3(-4.8f, 0, 15),   Vec3(4.6f, 0, 15.2f), Vec3(-8.8f, 0, 2.8f)};

/// The rim of the lawn, in this direction from its middle.
Vec3 RimAt(float degrees)
{
    return kLawnCenter + OnCircle(degrees, 1 + 0.04f * CosDegrees(degrees * 4 + 180)) * Vec3(10.8f, 0, 19.6f);
}

MeshData Lawn()
{
    return Sheet(48, 14, [](Vec2 uv) {
        const Vec3 place = Lerp(kLawnCenter, RimAt(180 - uv.x * 360), uv.y + 0.001f);
        const float patch = SinDegrees(place.x * 41 + place.z * 17) * SinDegrees(place.z * 33 - place.x * 12);
        const float fall = SmoothStep(0.9f, 1, uv.y) * 0.7f;
        return Vertex{.Position = place + kUp * (kLawnLevel - fall),
                      .Paint = {Lerp(Rgb(0x58CC58), Rgb(0x9CE85C), 0.5f + 0.5f * patch), 0}};
    });
}

MeshData Pad()
{
    return Lathe({{kPlotRadius + 0.08f, kLawnLevel}, {kPlotRadius, -0.02f}, {kPlotRadius - 0.14f, 0}},
                 surfaces::kMarble)
        .Add(Disc(kPlotRadius - 0.13f, Matte(Rgb(0x38B474))));
}

bool IsFree(Vec3 place, float margin)
{
    const auto isClearOf = [=](Vec3 other, float radius) { return glm::distance(place, other) > radius + margin; };
    return std::ranges::all_of(kOffers, [&](const Offer& offer) { return isClearOf(offer.Place, kPlotRadius); }) &&
           std::ranges::all_of(kPonds, [&](Vec3 pond) { return isClearOf(pond, 1.3f); }) &&
           isClearOf(kChestPlace, 1.3f);
}

/// Stepping stones that lead from the chest to the gate, round both sides of the plots in the way.
MeshData Path()
{
    constexpr float kStride = 0.75f;
    constexpr float kWavelength = 10.8f;
    constexpr float kSwing = 1.45f;
    const MeshData stone = Drum(0.29f, 0.07f, 0.03f, Matte(Rgb(0xFFEEB8)), 7);
    MeshData path;
    for (float z = kChestPlace.z; z < kLandmarkPlace.z; z += kStride) {
        const float x = std::abs(z) < kWavelength ? kSwing * (1 - CosDegrees(z / kWavelength * 360)) : 0;
        const Vec3 place(x, kLawnLevel, z);
        if (x > kStride / 2) {
            path.AddMirrored(stone, {place});
        } else if (IsFree(place, 0.2f)) {
            path.Add(stone, {{0, kLawnLevel, z}});
        }
    }
    return path;
}

MeshData Flowers(MeshData (*flower)(Color))
{
    constexpr std::array kPetals{kWhite, kPink, kCoral, kLilac};
    RandomGenerator random(7);
    MeshData flowers;
    for (std::size_t i = 0; i < 220; ++i) {
        const Vec3 place = Lerp(kLawnCenter, RimAt(random.Range(0.0f, 360.0f)), random.Range(0.4f, 0.88f));
        if (IsFree(place, 0.4f) && std::abs(place.x) > 0.8f) {
            flowers.Add(flower(kPetals[i % kPetals.size()]), {place + kUp * kLawnLevel, {}, Vec3(0.8f)});
        }
    }
    return flowers;
}

/// Strewn over the lawn in one mesh. Seen from the shop's usual height without zooming in, as the first visit sees
/// them, the edges of their petals are under a pixel wide.
void AddFlowers(Node& landscape)
{
    /// Between the opening view's size of the lawn and the least that a zoom or a flight to a plot gives it.
    constexpr float kFlatBelow = 0.045f;
    const Mesh full = Mesh::Named("shop flowers", [] { return Flowers(Flower); });
    auto& renderer = AddModel(landscape, "Flowers", full, {}, kFlat).Get<MeshRenderer>();
    renderer.DistantMesh = Mesh::Named("shop flat flowers", [] { return Flowers(FlatFlower); });
    renderer.DistantBelow = kFlatBelow;
}

MeshData Cypress()
{
    const std::vector<Vec2> crown{{0, 0.35f}, {0.5f, 0.5f}, {0.66f, 1}, {0.5f, 1.7f}, {0.2f, 2.3f}, {0, 2.5f}};
    return Lathe(crown, Matte(Rgb(0x28B078)), 10)
        .Add(Cone(0.2f, 1, surfaces::kWood, 6), {kUp * kLawnLevel})
        .Add(Sphere(0.42f, Matte(Rgb(0x40C060)), 8), {{0.7f, 0.05f, -0.4f}});
}

/// Far below the lawn and wider than the camera can be steered, so that no view of the shop ends in empty sky. So far
/// off and in such haze, a coarser build reads the same.
void AddCloudFloorBelow(Node& landscape)
{
    constexpr Vec3 kCenter{0, -5.5f, 10};
    constexpr float kEnlargement = 3;
    constexpr Vec2 kSize{16, 24};
    Node& below = landscape.AddChild("CloudsBelow", {.Position = kCenter, .Scale = Vec3(kEnlargement)});
    art::AddCloudFloor(below, Vec3(0), kSize, {.IsCoarse = true});
}

void AddCloudSea(Node& landscape)
{
    constexpr int kRimPuffs = 26;
    constexpr int kFarClouds = 14;
    RandomGenerator random(4);
    for (int i = 0; i < kRimPuffs; ++i) {
        // Crowded towards the long sides, where equal angles lie farthest apart.
        const float even = 360.0f * static_cast<float>(i) / kRimPuffs;
        art::AddPuff(landscape, RimAt(even + 8 * SinDegrees(2 * even)) * 1.04f - kUp, random.Range(1.45f, 1.8f), i);
    }
    for (int i = 0; i < kFarClouds; ++i) {
        const Vec3 place = RimAt(360.0f * (static_cast<float>(i) + 0.5f) / kFarClouds) * Vec3(1.85f, 1, 1.5f);
        art::AddCloud(landscape, place - kUp * random.Range(2.5f, 5.0f), random.Range(1.7f, 2.3f), i);
    }
}

}  // namespace

void AddHeavenLandscape(Node& landscape)
{
    AddModel(landscape, "Lawn", Mesh::Named("shop lawn", Lawn), {}, kFlat);
    AddModel(landscape, "Path", Mesh::Named("shop path", Path), {}, kFlat);
    AddFlowers(landscape);
    const Mesh pad = Mesh::Named("shop pad", Pad);
    for (const Offer& offer : kOffers) {
        AddModel(landscape, "Pad", pad, {offer.Place}, kFlat);
    }
    AddModel(landscape, "Pad", pad, {kChestPlace, {}, {0.8f, 1, 0.8f}}, kFlat);
    for (const Vec3& place : kPonds) {
        art::AddWaterPool(landscape, place, 1.15f);
    }
    for (const Vec3& place : kGrove) {
        AddModel(landscape, "Cypress", Mesh::Named("shop cypress", Cypress), {place});
    }
    art::AddHeavenGate(landscape, {kLandmarkPlace + kUp * kLawnLevel});
    AddCloudSea(landscape);
    AddCloudFloorBelow(landscape);
    art::AddTwinkles(landscape, {0, 3, 0}, {22, 4, 30}, 30);
}

}  // namespace game::shop
