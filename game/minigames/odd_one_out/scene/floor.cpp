#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/odd_one_out/odd_one_out.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

constexpr int kTwinkles = 14;
/// Where the hand taps: the belt just before the shredder, where odd riders pass at the start.
constexpr Vec3 kTapSpot{0.6f, kRideHeight, 0};
constexpr float kHandSeconds = 1;
/// The sky above the floor is left open, for the shredder line and the columns to stand against.
constexpr art::Stage kStage{.Center = {0, kFloorHeight, 3}, .Size = {9, 12}, .HasLandmark = false};
/// A column to each side behind the belt, framing the shredder line against the sky.
constexpr float kColumnX = 3.05f;
constexpr float kColumnZ = 5.2f;
constexpr float kColumnHeight = 2.9f;
constexpr Vec3 kRaysPlace{0, 2.4f, 8};
constexpr float kBackBankHeight = kFloorHeight - 0.05f;
constexpr float kBackBankZ = 2.1f;
constexpr float kRaysSize = 12;
/// A crate of halos already sorted, on the clouds in front of the belt, across from the inspector.
constexpr Vec3 kCratePlace{1.45f, -0.95f, -2.3f};
constexpr Vec3 kCrateSize{1.7f, 0.62f, 1.0f};
constexpr float kCrateTrim = 0.1f;
constexpr int kCrateHalos = 4;
constexpr float kCrateHaloSpacing = 0.4f;
constexpr Vec3 kCrateHaloTurn{-58, 0, 10};

Mesh CrateMesh()
{
    return Mesh::Named("halo crate", [] {
        MeshData crate = shapes::Box(kCrateSize, 0.06f, art::Glossy(art::colors::kHeavenBlue));
        const Vec3 trim{kCrateSize.x + 0.04f, kCrateTrim, kCrateSize.z + 0.04f};
        crate.Add(shapes::Box(trim, kCrateTrim / 3, art::surfaces::kBrightGold),
                  {.Position = kUp * (kCrateSize.y / 2)});
        return crate;
    });
}

/// Turned a little towards the middle, on a cloud of its own, with a warm light over the halos.
constexpr Vec3 kCrateTurn{0, -14, 0};
constexpr float kCrateCloud = 0.8f;
constexpr Vec3 kCrateGlow{0, 0.55f, 0.1f};
constexpr float kCrateGlowSize = 2.2f;

void AddHaloCrate(Node& root)
{
    art::AddCloudPlatform(root, kCratePlace - kUp * (kCrateSize.y / 2), kCrateCloud);
    Node& crate = AddModel(root, "HaloCrate", CrateMesh(), {.Position = kCratePlace, .Euler = kCrateTurn});
    for (int halo = 0; halo < kCrateHalos; ++halo) {
        const float x = (static_cast<float>(halo) - static_cast<float>(kCrateHalos - 1) / 2) * kCrateHaloSpacing;
        // Leaning on one another, as if dropped in one by one.
        const Vec3 lean{0, 0, static_cast<float>(halo % 2 == 0 ? 1 : -1) * 6};
        art::AddHalo(crate, {.Position = {x, kCrateSize.y / 2 + 0.12f, 0}, .Euler = kCrateHaloTurn + lean},
                     art::Detail::Middle);
    }
    art::AddGlow(crate, kCrateGlow, kCrateGlowSize, art::colors::kHolyLight.WithAlpha(0.35f));
}

MiniGameManager& BuildFloor(Node& root)
{
    auto& manager = root.Add<PickTheOddMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager._camera = art::AddStageCamera(root, kShot);
    AddScenery(root);

    Shredding shredding;
    PickTheOddBurstBehaviour& shredder = AddShredder(root, manager, shredding);
    for (const BeltLayout& layout : Belts()) {
        AddBelt(root, layout, shredding, manager);
    }
    Node& spot = root.AddChild("TapSpot", {.Position = kTapSpot});
    manager.TutorialHandler =
        &AddTutorial(root, {{manager._camera, HandActionTypes::Click, spot, spot, LoopTypes::Normal, kHandSeconds}})
             .Handler();
    AddInspector(root, manager, shredder);
    return manager;
}

}  // namespace

void AddScenery(Node& root)
{
    Node& backdrop = art::AddHeavenBackdrop(root, kStage);
    for (const float side : {-1.0f, 1.0f}) {
        art::AddColumn(backdrop, {side * kColumnX, 0, kColumnZ - kStage.Center.z}, kColumnHeight);
    }
    art::AddRays(root, kRaysPlace, kRaysSize, art::colors::kPaleGold.WithAlpha(0.35f));
    AddConveyor(root);
    AddHaloCrate(root);
    // A bank under the front of the belt, which the inspector and the crate stand before, and one between the belt
    // and the shredder line, out of which the shredder's plinth and the line's post rise.
    art::AddCloudBank(root, {-4.4f, -2.2f, -1.7f}, {4.4f, -2.2f, -1.7f}, 0.9f);
    art::AddCloudBank(root, {-4.4f, kBackBankHeight, kBackBankZ}, {4.4f, kBackBankHeight, kBackBankZ}, 0.85f);
    art::AddTwinkles(root, {0, 1.6f, 2.5f}, {7, 1.6f, 2}, kTwinkles);
}

MiniGameEntry FindTheOdd()
{
    return {MiniGameTypes::FindTheOdd, static_cast<int>(Belts().size()), BuildFloor};
}

}  // namespace game::odd_one_out
