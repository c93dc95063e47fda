/*
 * Puts the whole game together and offers it as a MiniGameEntry. BuildHarvest makes the manager,
 * camera, controller and vehicle and links them to one another, then adds the farm, the crop and
 * the chart, which the variants share. The variants themselves are only registered here, each as a
 * builder that fills its own level through BuildField.
 */
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/harvester/harvester.h"
#include "game/minigames/harvester/scene/pieces.h"

namespace game::harvester {
namespace {

using engine::Node;

constexpr art::Shot kShot{.Target = {0, 0.6f, 5.7f}, .Distance = 17.5f, .Pitch = 34, .FieldOfView = 52};
constexpr float kSightDistance = 56;
constexpr float kHintSeconds = 0.9f;

engine::Skybox FarmSky()
{
    engine::Skybox sky = art::HellSky();
    // The haze is full at kSightDistance, where the camera's far plane also ends the view, so
    // things fade in rather than pop up at the edge.
    sky.HazeDistances = {30, kSightDistance};
    sky.HazeStrength = 1;
    return sky;
}

CameraController& AddCameraController(Node& root, engine::Camera& camera, Node& vehicle)
{
    auto& follow = root.AddChild("CameraController").Add<CameraController>();
    follow.Camera = camera.Node();
    // The anchor hangs on the vehicle's own node, not on the body that swerves, so the view
    // doesn't sway with the steering.
    follow.PlayerCameraTrans = vehicle.AddChild("CameraAnchor", kShot.ToPose());
    return follow;
}

FinishPositionChecker& AddFinishChecker(Node& root, Player& player)
{
    auto& checker = root.AddChild("FinishChecker").Add<FinishPositionChecker>();
    checker.FollowTranform = player.Node();
    checker.FinishValue = kFinishZ;
    checker.FinishEvent.Add(&player, &Player::BreakCharacterToChart);
    return checker;
}

MiniGameManager& BuildHarvest(Node& root)
{
    auto& manager = root.Add<StackDriveMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = FarmSky(), .CustomSun = art::AddHellSun(root)};
    engine::Camera& camera = art::AddStageCamera(root, kShot);
    camera.FarPlane = kSightDistance;

    auto& controller = root.AddChild("Controller").Add<StackDriveController>();
    SetUpRunner(manager, controller, camera);
    Player& player = AddVehicle(root, controller);
    // AddChart needs the controller to have its player, so this link has to come before it.
    controller.Player = player;
    player.Controller = controller;
    controller.CameraController = AddCameraController(root, camera, player.Node());
    controller.FinishPositionChecker = AddFinishChecker(root, player);
    AddSteeringHint(controller, root, {-2, 0, 0}, {1.8f, 0, 0}, kHintSeconds);

    AddFarm(root);
    AddCrop(root, player.Node());
    AddChart(root, controller);
    for (const FieldLayout& layout : Fields()) {
        // The builder holds references to the layout and the controller, so both must outlive it.
        controller.Levels.emplace_back(
            [&layout, &controller](Node& level) -> Level& { return BuildField(level, layout, controller); });
    }
    return manager;
}

}  // namespace

MiniGameEntry GhostRider()
{
    return {MiniGameTypes::GhostRider, static_cast<int>(Fields().size()), BuildHarvest};
}

}  // namespace game::harvester
