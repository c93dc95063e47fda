/*
 * Puts the whole border post together and offers it as a mini-game entry. BuildPost makes the
 * controller first, then adds the pieces and stores most of them in its fields. The souls are not
 * built here: Levels receives one builder for each queue layout, and a builder makes its souls
 * under the node that it is given.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/border_gate/border_gate.h"
#include "game/minigames/border_gate/rules/border_heaven_mini_game_manager.h"
#include "game/minigames/border_gate/rules/destinations.h"
#include "game/minigames/border_gate/rules/input_handler.h"
#include "game/minigames/border_gate/rules/queue_controller.h"
#include "game/minigames/border_gate/rules/xray_controller.h"
#include "game/minigames/border_gate/scene/pieces.h"

namespace game::border_gate {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.25f, -3}, .Distance = 9.5f, .Pitch = 15};
/// The golden gate of the backdrop would stand in the title's band from this close.
constexpr art::Stage kStage{.Center = {0, 0, 2}, .Size = {5.5f, 14}, .HasLandmark = false};
/// The queue runs back and off to the right, so that every face can be seen past the soul in front.
constexpr std::array<Vec3, 5> kQueuePoints{
    {kExaminationSpot, {1.3f, 0, -1.2f}, {1.6f, 0, 0.7f}, {0.9f, 0, 2.6f}, {1.5f, 0, 4.5f}}};
constexpr float kPostHeight = 1.7f;
// Distance of each column from the middle, so the two stand 4.2 apart and clear the platform's
// rim, which reaches 1.4.
constexpr float kPostsApart = 2.1f;

void AddScenery(Node& root)
{
    art::AddHeavenBackdrop(root, kStage);
    for (const float side : {-1.0f, 1.0f}) {
        art::AddColumn(root, {side * kPostsApart, 0, kExaminationSpot.z + 0.6f}, kPostHeight, 0.8f);
    }
    // The first point is the platform's top, so the carpet starts at the second.
    std::vector<Vec3> path(kQueuePoints.begin() + 1, kQueuePoints.end());
    art::AddCarpet(root, path, 1.2f, art::colors::kHeavenBlue);
}

QueueController& AddQueue(Node& root, BorderHeavenController& controller)
{
    QueueController& queue = root.AddChild("Queue").Add<QueueController>();
    queue.Controller = controller;
    // Order matters: BuildQueue gives soul i the point i and reads it with at(), so a layout of
    // more than five souls would throw.
    for (const Vec3& point : kQueuePoints) {
        queue.QueuePoints.emplace_back(queue.Node().AddChild("QueuePoint", {.Position = point}));
    }
    return queue;
}

MiniGameManager& BuildPost(Node& root)
{
    auto& manager = root.Add<BorderHeavenMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(art::kViewDistance), .CustomSun = art::AddHeavenSun(root)};
    AddScenery(root);

    BorderHeavenController& controller = root.AddChild("Controller").Add<BorderHeavenController>();
    manager.Controller = controller;
    controller.Manager = manager;
    controller.Camera = art::AddStageCamera(root, kShot);
    controller.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    Node& canvas = controller.Canvas->Node();

    // Beneath the controls, so that it hears only the touches that miss them.
    engine::AddTouchArea(canvas, "InputHandler").Node().Add<InputHandler>().Camera = controller.Camera;
    // Has to precede AddCheckpoint, which lays the rails along this queue's points, and the call
    // of any level builder, which reads them too.
    controller.QueueController = AddQueue(root, controller);
    controller.HellController = AddHellGate(root);
    // AddHellGate and AddHeavenWay take no controller, so their links back are set here.
    controller.HellController->Controller = controller;
    controller.HeavenController = AddHeavenWay(root);
    controller.HeavenController->Controller = controller;
    controller.XrayController = AddScanner(root, canvas);
    AddControls(canvas, controller);
    AddCheckpoint(root, controller);

    for (const QueueLayout& queue : BorderQueues()) {
        // Each lambda holds references to its layout and the controller rather than copies, so
        // both must outlive it.
        controller.Levels.emplace_back(
            [&queue, &controller](Node& level) -> BorderHeavenLevel& { return BuildQueue(level, queue, controller); });
    }
    return manager;
}

}  // namespace

MiniGameEntry BorderHeaven()
{
    return {MiniGameTypes::BorderHeaven, static_cast<int>(BorderQueues().size()), BuildPost};
}

}  // namespace game::border_gate
