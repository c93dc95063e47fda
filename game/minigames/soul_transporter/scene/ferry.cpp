/*
 * Puts the minigame together under one root: manager, river, camera, controller and flier, then
 * the helpers that refer to them, so the order of the steps matters. The courses are not built
 * here. Each layout becomes a template in Levels, and the controller's Init makes the chosen one
 * when the level begins. The entry at the end gives the number of variants and the function that
 * builds the scene.
 */
#include "game/art/scenery/scenery.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_manager.h"
#include "game/minigames/soul_transporter/scene/pieces.h"
#include "game/minigames/soul_transporter/soul_transporter.h"

namespace game::soul_transporter {
namespace {

using engine::Node;

/// Behind and above the flier, low enough to see far down the river.
constexpr art::Shot kChase{.Target = {0, 0.9f, 2.5f}, .Distance = 12, .Pitch = 19, .FieldOfView = 50};
constexpr float kSightDistance = 80;
constexpr float kShadowDistance = 16;
constexpr float kHintSeconds = 0.8f;

engine::Skybox RiverSky()
{
    engine::Skybox sky = art::HellSky();
    // The haze ends at the same 80 units as the camera's far plane, so the river fades out before
    // it is cut off.
    sky.HazeDistances = {20, kSightDistance};
    sky.HazeStrength = 1;
    return sky;
}

CameraController& AddCameraController(Node& root, engine::Camera& camera, CharacterBehaviour& flier)
{
    auto& follow = root.AddChild("CameraController").Add<CameraController>();
    follow.Camera = camera.Node();
    // The anchor is the flier's child and travels with it; here kChase is measured from the flier
    // and not from the root.
    follow.PlayerCameraTrans = flier.Node().AddChild("CameraAnchor", kChase.ToPose());
    return follow;
}

FinishPositionChecker& AddFinishChecker(Node& root, SoulTransporterController& controller, CharacterBehaviour& flier)
{
    auto& checker = root.AddChild("FinishChecker").Add<FinishPositionChecker>();
    checker.FollowTranform = flier.Node();
    checker.FinishEvent.Add(&controller, &SoulTransporterController::Finish);
    return checker;
}

MiniGameManager& BuildFerry(Node& root)
{
    auto& manager = root.Add<SoulTransporterMinigameManager>();
    manager.Lighting = {.CustomSkyBox = RiverSky(),
                        .CustomSun = art::AddHellSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = kShadowDistance};
    Node& valley = root.AddChild("Valley");
    valley.Add<art::Scenery>();
    AddRiver(valley);

    engine::Camera& camera = art::AddStageCamera(root, kChase);
    camera.FarPlane = kSightDistance;
    auto& controller = root.AddChild("Controller").Add<SoulTransporterController>();
    SetUpRunner(manager, controller, camera);
    CharacterBehaviour& flier = AddFerryman(root, controller);
    controller.CharacterBehaviour = flier;
    controller.CameraController = AddCameraController(root, camera, flier);
    controller.FinishPositionChecker = AddFinishChecker(root, controller, flier);
    AddSteeringHint(controller, flier.Node(), {-1.7f, -0.35f, 0}, {1.7f, -0.35f, 0}, kHintSeconds);

    for (const CourseLayout& layout : Courses()) {
        // Runs after this loop is over, so the layouts from Courses() must outlive it, as must the
        // controller and the flier.
        controller.Levels.emplace_back([&layout, &controller, &flier](Node& level) -> SoulTransporterLevel& {
            SoulTransporterLevel& course = BuildCourse(level, layout, flier);
            // One unit past the finish line: for FinishZ = 100 it is 101, beyond the trigger box's
            // end at 100.5. In an ordinary flight the box therefore reports first.
            controller.FinishPositionChecker->FinishValue = layout.FinishZ + 1;
            return course;
        });
    }
    return manager;
}

}  // namespace

MiniGameEntry SoulTransporter()
{
    return {MiniGameTypes::SoulTransporter, static_cast<int>(Courses().size()), BuildFerry};
}

}  // namespace game::soul_transporter
