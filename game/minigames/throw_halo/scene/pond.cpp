#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/throw_halo/scene/pieces.h"
#include "game/minigames/throw_halo/scene/pond_meshes.h"

namespace game::throw_halo {

using namespace engine;

namespace {

constexpr Vec3 kPondCenter{0, -0.06f, 1.9f};
constexpr Vec3 kPondRadii{3.9f, 0, 6.7f};
constexpr float kRippleFineness = 1.5f;
constexpr int kBankPuffs = 20;
/// Only the outer sides of the banks show, between the water's kerb and the edges of the picture, where the coarse
/// build of a puff keeps the same soft outline.
constexpr float kBankCoarseBelow = 0.14f;

constexpr Vec3 kRainbowFoot{0, -1.6f, 11};
constexpr float kRainbowRadius = 4.7f;

/// A plant on the water.
struct Plant {
    Vec2 Place{0};
    float Size = 1;
};

constexpr Plant kLotuses[] = {
    {{-1.55f, -3.3f}, 0.5f}, {{2.35f, -2}, 0.42f}, {{-3.1f, 2.6f}, 0.5f}, {{3.1f, 3.9f}, 0.5f}, {{-0.1f, 7.9f}, 0.45f}};
constexpr Plant kLeaves[] = {{{-0.75f, -3.9f}, 0.3f}, {{-2.45f, -2.3f}, 0.38f}, {{1.6f, -3.1f}, 0.33f},
                             {{3.2f, 0.1f}, 0.3f},    {{-2.9f, 3.7f}, 0.3f},    {{2.4f, 6.4f}, 0.36f}};
constexpr Plant kReeds[] = {{{-2.7f, -2.7f}, 0.7f}, {{3.35f, -0.9f}, 0.75f}, {{-3.6f, 1.2f}, 0.85f},
                            {{3.5f, 4.8f}, 0.9f},   {{-3, 6}, 0.9f},         {{1.9f, 7.8f}, 0.7f}};

Pose PoseOf(const Plant& plant, float turn = 0)
{
    return {{plant.Place.x, 0.02f, plant.Place.y}, {0, turn, 0}, Vec3(plant.Size)};
}

void AddWater(Node& pond)
{
    Node& water = art::AddWaterPool(pond, kPondCenter, kPondRadii.z);
    water.SetLocalScale({kPondRadii.x / kPondRadii.z, 1, 1});
    // Calmer than the kit's water, so that the guide dots show against it.
    Material& surface = water.Find("Surface")->Get<MeshRenderer>().Material;
    surface = art::WaterMaterial(kRippleFineness);
    surface.Ramp = {Rgb(0x1668E0), Rgb(0x1C7CEC), Rgb(0x2896F6), Rgb(0x58C0FF)};
    // Sunk by about a halo's radius, so that a halo is seen to reach the water.
    water.Add<BoxCollider>(Vec3(2 * kPondRadii.z, 1, 2 * kPondRadii.z), -0.65f * kUp);
}

void AddPlants(Node& pond)
{
    constexpr float kTurnPerUnit = 70;
    constexpr float kLeafUnderLotus = 1.15f;
    const auto addLeaf = [&](const Plant& leaf) {
        AddModel(pond, "Leaf", LilyPadMesh(), PoseOf(leaf, leaf.Place.y * kTurnPerUnit), {.CastsShadow = false});
    };
    for (const Plant& lotus : kLotuses) {
        AddModel(pond, "Lotus", LotusMesh(), PoseOf(lotus), {.CastsShadow = false});
        addLeaf({lotus.Place, lotus.Size * kLeafUnderLotus});
    }
    for (const Plant& leaf : kLeaves) {
        addLeaf(leaf);
    }
    for (const Plant& reeds : kReeds) {
        AddModel(pond, "Reeds", ReedsMesh(), PoseOf(reeds), {.CastsShadow = false});
    }
}

/// Puffs all round the water: low in front, where they must hide nothing, and higher towards the back.
void AddBanks(Node& pond)
{
    for (int i = 0; i < kBankPuffs; ++i) {
        const float degrees = 360.0f * (static_cast<float>(i) + 0.5f) / kBankPuffs;
        const Vec3 outwards{SinDegrees(degrees), 0, CosDegrees(degrees)};
        const float size = Lerp(0.8f, 1.05f, InverseLerp(-1, 1, outwards.z));
        const Vec3 place = kPondCenter + outwards * (kPondRadii + size * 1.15f);
        art::AddPuff(pond, place + kUp * (outwards.z * 0.2f - 0.55f), size, i).Get<MeshRenderer>().DistantBelow =
            kBankCoarseBelow;
    }
}

void AddDistance(Node& pond)
{
    AddModel(pond, "Rainbow", RainbowMesh(), {.Position = kRainbowFoot, .Scale = Vec3(kRainbowRadius)},
             {.CastsShadow = false})
        .Add<art::Scenery>();
    for (const float side : {-1.0f, 1.0f}) {
        const int variant = side < 0 ? 1 : 2;
        art::AddPuff(pond, {side * 4.3f, -0.2f, 9.8f}, 1.3f, variant);
        art::AddCloud(pond, {side * 6.2f, 1.2f + side * 0.5f, 19}, 1.1f, variant);
        art::AddTwinkles(pond, {side * 2.8f, 2, 4}, {2, 3, 12});
    }
}

}  // namespace

void AddPond(Node& parent)
{
    Node& pond = parent.AddChild("Pond");
    AddWater(pond);
    AddPlants(pond);
    AddBanks(pond);
    AddDistance(pond);
}

}  // namespace game::throw_halo
