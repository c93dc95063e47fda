/*
 * Builds the harp's stage and offers it as a mini-game entry. BuildConcert adds the manager and
 * the camera first, then the scenery and the harp, and then the strings, whose pins and manager
 * are linked both ways. The carry hint comes last because it needs the camera and a finished
 * string. At the win, the manager's trigger starts the clip that takes the camera from kShot to
 * kFinalShot.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/harp_master/harp_master.h"
#include "game/minigames/harp_master/scene/pieces.h"
#include "game/minigames/shared/carry_hint.h"

namespace game::harp_master {
namespace {

using namespace engine;

/// Swings round and up, which also brings the harp out from under the banner.
constexpr art::Shot kFinalShot{.Target = {0.1f, 3.5f, 0}, .Distance = 15, .Pitch = 6, .Yaw = -12};
constexpr float kFinalShotSeconds = 1.1f;
constexpr Vec3 kRainbowCenter{0, -2.2f, 9};

/// Pale, so that it does not compete with the ropes.
MeshData BuildRainbow()
{
    constexpr float kOuterRadius = 6;
    constexpr float kBandWidth = 0.3f;
    MeshData rainbow;
    float radius = kOuterRadius;
    for (const Color color : {Rgb(0xFFB0C8), Rgb(0xFFD8A8), Rgb(0xFFF6B0), Rgb(0xB8F6CC), Rgb(0xC8C0FF)}) {
        rainbow.Add(shapes::Sheet(36, 1, [=](Vec2 uv) {
            // Bends the sheet into a half circle: uv.x of 0 points left, 0.5 up and 1 right. A
            // uv.y of 1 lies on the band's outer edge and 0 on its inner edge.
            const Vec3 outward(-CosDegrees(180 * uv.x), SinDegrees(180 * uv.x), 0);
            return Vertex{.Position = outward * (radius - kBandWidth * (1 - uv.y)), .Paint = art::Glowing(color)};
        }));
        // The next band starts where this one ends, so the five bands run from radius 6 down to
        // 4.5 without gaps.
        radius -= kBandWidth;
    }
    return rainbow;
}

/// The clouds show only round the harp and the souls, where their coarser builds read the same at twice the size.
void CoarsenClouds(Node& backdrop)
{
    constexpr float kCoarser = 2;
    for (const Ref<MeshRenderer>& cloud : backdrop.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // Multiplies the present values, so a second call on the same backdrop would make them
        // four times as large.
        cloud->MiddleBelow *= kCoarser;
        cloud->DistantBelow *= kCoarser;
    }
}

void AddScenery(Node& root)
{
    CoarsenClouds(art::AddHeavenBackdrop(
        root, {.Center = {0, -1.5f, 0}, .Size = {6, 10}, .HasLandmark = false, .HasRims = false}));
    AddModel(root, "Rainbow", Mesh::Named("rainbow", BuildRainbow), {kRainbowCenter}, {.CastsShadow = false});
    art::AddRays(root, {0, 2.2f, 2.5f}, 9, art::colors::kPaleGold.WithAlpha(0.25f));

    // Oval steps, shallow enough for the pins to hover in front of them.
    constexpr Color kCarpet = Rgb(0xFF8CC4);
    art::AddDais(root, -kUp * art::kDaisHeight, 2.7f, kCarpet).SetLocalScale({1, 1, 0.42f});
    art::AddRoundStep(root, {0, -0.6f, 0}, 3.1f, kCarpet).SetLocalScale({1, 1, 0.46f});
    art::AddRoundStep(root, {0, -1.3f, -0.4f}, 3.5f, kCarpet).SetLocalScale({1, 1, 0.75f});
}

Animator& AddCameraAnimator(Node& camera)
{
    const Pose from = kShot.ToPose();
    const Pose to = kFinalShot.ToPose();
    Clip completed(kFinalShotSeconds);
    // Starts from the pose of kShot, which the camera is also set up with, so it does not jump
    // when the trigger comes.
    completed.Position(camera, {{0, from.Position}, {kFinalShotSeconds, to.Position}});
    completed.Euler(camera, {{0, from.Euler}, {kFinalShotSeconds, to.Euler}});
    return camera.Add<Animator>()
        .AddState("Still", Clip())
        .AddTriggeredState(HarpMasterMinigameManager::kCompleted, std::move(completed));
}

MiniGameManager& BuildConcert(Node& root)
{
    auto& manager = root.Add<HarpMasterMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    // Takes only the slots' layer out of the mask, so that a slot cannot catch a touch meant for a
    // pin.
    manager.Camera->PointerMask &= ~MaskOf(kSlotLayer);
    manager.CameraAnimator = AddCameraAnimator(manager.Camera->Node());

    AddScenery(root);
    AddHarp(root);
    std::vector<HarpString> strings;
    for (const StringLayout& layout : Strings()) {
        RopeController& pin = strings.emplace_back(AddString(root, layout)).Pin;
        // The pin needs the manager for its camera and its pay, and the manager needs the pin to
        // ready it before play.
        pin.Manager = manager;
        manager.RopeControllers.emplace_back(pin);
    }
    AddListeners(root, manager);
    AddCherub(root);
    // Shows the carry on the first string of the layout, so the layout may not be empty.
    AddCarryHint(root, *manager.Camera, strings.front().Pin.Node(), strings.front().Slot.Node());
    return manager;
}

}  // namespace

MiniGameEntry HarpMaster()
{
    return {MiniGameTypes::HarpMaster, 1, BuildConcert};
}

}  // namespace game::harp_master
