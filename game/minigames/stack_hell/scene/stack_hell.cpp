/*
 * Assembles the whole minigame under one root and offers it as an entry with a builder and a count
 * of variants. BuildRoad sets up the lighting and land, then the path, controller, rider, camera
 * and backup finish, each needing the ones before it. The courses are not built here: the
 * controller gets one builder per layout and a level comes into being when its builder is called.
 */
#include "game/minigames/stack_hell/stack_hell.h"

#include "engine/scene/node.h"
#include "game/art/scenery/scenery.h"
#include "game/art/scenery/sky.h"
#include "game/face/second_chance.h"
#include "game/minigames/stack_hell/rules/stack_hell_manager.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using engine::Node;

constexpr const char* kPlacement = "StackHell";
constexpr float kShadowDistance = 22;
constexpr float kHintSeconds = 0.7f;
/// The longest road, which the land round it must cover.
constexpr float kLandLength = 260;

engine::Skybox RoadSky()
{
    engine::Skybox sky = art::HellSky();
    sky.RaysCenter = {0.5f, 0.66f};
    sky.HazeDistances = {24, 90};
    return sky;
}

FinishPositionChecker& AddBackupFinish(Node& parent, StackHellController& controller, PlayerBehaviour& rider)
{
    auto& checker = parent.AddChild("BackupFinish").Add<FinishPositionChecker>();
    // The check follows the same spline follower that carries the rider, so the rider has to be
    // built first.
    checker.SplineFollower = rider.CharacterSplineFollower;
    // Bound always, so that a tower that passes the staircase by still ends the ride.
    checker.FinishEvent.Add(&controller, &StackHellController::BackUpFinish);
    return checker;
}

MiniGameManager& BuildRoad(Node& root)
{
    auto& manager = root.Add<StackHellMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = RoadSky(),
                        .CustomSun = art::AddHellSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = kShadowDistance};
    Node& land = root.AddChild("Land");
    land.Add<art::Scenery>();
    AddHellLand(land, kLandLength);

    auto& path = root.AddChild("Path").Add<engine::SplinePath>();
    // A straight line down the middle of the road at the full land length, which BuildCourse later
    // fits to the course it builds.
    path.Points = {{0, 0, 0}, {0, 0, kLandLength}};
    auto& controller = root.AddChild("Controller").Add<StackHellController>();
    PlayerBehaviour& rider = AddRider(root, path, controller);
    CameraController& camera = AddChaseCamera(root, path, rider);
    SetUpRunner(manager, controller, *camera.Camera);
    controller.CameraController = camera;
    controller.PlayerBehaviour = rider;
    controller.FinishPositionChecker = AddBackupFinish(root, controller, rider);
    AddSteeringHint(controller, rider.Node(), {-1.6f, 0.4f, 1.5f}, {1.6f, 0.4f, 1.5f}, kHintSeconds);
    AddSecondChance(manager, {.Placement = kPlacement});

    for (const CourseLayout& layout : Courses()) {
        // The builder runs later and holds references to its layout and to the controller, so both
        // have to outlive the Levels list. Copying the loop variable's address is sound only
        // because the loop itself binds by reference.
        controller.Levels.emplace_back(
            [&layout, &controller](Node& level) -> StackHellLevel& { return BuildCourse(level, layout, controller); });
    }
    return manager;
}

}  // namespace

MiniGameEntry StackHell()
{
    // The variant count comes from the same list that fills Levels, so each variant number has a
    // builder.
    return {MiniGameTypes::StackHell, static_cast<int>(Courses().size()), BuildRoad};
}

}  // namespace game::stack_hell
