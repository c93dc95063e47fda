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

/// Wider than the screen, so that riders come from and go out of sight on it.
constexpr float kBeltLength = 9.5f;
constexpr float kBeltDepth = 2.0f;
constexpr float kFrameHeight = 0.8f;
constexpr float kRailHeight = 0.28f;
constexpr float kRollerRadius = 0.3f;
constexpr float kRollerPitch = 0.9f;
constexpr int kTwinkles = 14;
/// Deep enough that gold halos, white clouds and red odd ones all stand out on it.
constexpr Color kBandColor = art::colors::kHeavenInk;
/// Where the hand taps: the belt just before the shredder, where odd riders pass at the start.
constexpr Vec3 kTapSpot{0.6f, kRideHeight, 0};
constexpr float kHandSeconds = 1;
/// A crate of halos already sorted, on the clouds in front of the belt, across from the inspector.
constexpr Vec3 kCratePlace{1.4f, -1.05f, -2.3f};
constexpr Vec3 kCrateSize{1.25f, 0.5f, 0.8f};
constexpr float kCrateTrim = 0.08f;
constexpr int kCrateHalos = 3;
constexpr float kCrateHaloSpacing = 0.36f;
constexpr Vec3 kCrateHaloTurn{-70, 0, 8};

Mesh FrameMesh()
{
    return Mesh::Named("conveyor frame", [] {
        MeshData frame =
            shapes::Box({kBeltLength, kFrameHeight, kBeltDepth - 0.1f}, 0.08f, art::Glossy(art::colors::kHeavenBlue));
        for (const float side : {1.0f, -1.0f}) {
            frame.Add(shapes::Box({kBeltLength, kRailHeight, 0.12f}, 0.04f, art::surfaces::kBrightGold),
                      {.Position = {0, kFrameHeight / 2, side * kBeltDepth / 2}});
        }
        // Rollers show at the front, one every pitch.
        const int rollers = static_cast<int>(kBeltLength / kRollerPitch);
        for (int roller = 0; roller <= rollers; ++roller) {
            const float x = (static_cast<float>(roller) - static_cast<float>(rollers) / 2) * kRollerPitch;
            frame.Add(shapes::Drum(kRollerRadius, 0.1f, 0.03f, art::surfaces::kBrightGold, 14),
                      {.Position = {x, 0, -kBeltDepth / 2 - 0.05f}, .Euler = {90, 0, 0}});
        }
        return frame;
    });
}

void AddConveyorFrame(Node& root)
{
    AddModel(root, "Frame", FrameMesh(), {.Position = {0, -kFrameHeight / 2 - 0.08f, 0}});
    AddModel(root, "Band",
             Mesh::Named("conveyor band",
                         [] {
                             return shapes::Box({kBeltLength, 0.1f, kBeltDepth - 0.2f}, 0.03f, art::Matte(kBandColor));
                         }),
             {.Position = {0, -0.05f, 0}});
}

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

void AddHaloCrate(Node& root)
{
    Node& crate = AddModel(root, "HaloCrate", CrateMesh(), {.Position = kCratePlace});
    for (int halo = 0; halo < kCrateHalos; ++halo) {
        const float x = (static_cast<float>(halo) - static_cast<float>(kCrateHalos - 1) / 2) * kCrateHaloSpacing;
        art::AddHalo(crate, {.Position = {x, kCrateSize.y / 2 + 0.1f, 0}, .Euler = kCrateHaloTurn},
                     art::Detail::Middle);
    }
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
    art::AddHeavenBackdrop(root, {.Center = {0, -1.3f, 3}, .Size = {9, 12}});
    art::AddRays(root, {0, 2.2f, 5}, 11, art::colors::kPaleGold.WithAlpha(0.3f));
    AddConveyorFrame(root);
    AddHaloCrate(root);
    art::AddCloudBank(root, {-4.4f, -3.1f, -0.9f}, {4.4f, -3.1f, -0.9f}, 0.9f);
    art::AddTwinkles(root, {0, 2, 1}, {7, 2.4f, 2}, kTwinkles);
}

MiniGameEntry FindTheOdd()
{
    return {MiniGameTypes::FindTheOdd, static_cast<int>(Belts().size()), BuildFloor};
}

}  // namespace game::odd_one_out
