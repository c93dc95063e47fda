/*
 * Wires up and starts a runner mini-game. SetUpRunner comes first, because the manager answers for
 * its camera and canvas through the controller, and AddSteeringHint needs the controller's camera
 * and tutorial handler. On activation the manager passes on the stored level index and then starts
 * the game.
 */
#include "game/minigames/shared/runner.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/input_event_handler.h"
#include "game/face/layers.h"

namespace game {

void RunnerManager::OnJustAfterMiniGameActivated()
{
    // The course is laid out before the game starts on it.
    Controller->Init(_levelIndex);
    StartMiniGame();
}

void RunnerCameraFollow::OnLateUpdate()
{
    if (Follow) {
        const engine::Vec3 anchor = PlayerCameraTrans->Position();
        // Only x is the camera's own; y and z are copied from the anchor.
        Camera->SetPosition({Camera->Position().x, anchor.y, anchor.z});
    }
}

void SetUpRunner(RunnerManager& manager, RunnerController& controller, engine::Camera& camera)
{
    manager.Controller = controller;
    controller.Manager = manager;
    controller.Camera = camera;
    controller.Canvas = engine::AddCanvas(manager.Node(), "Canvas", draw_order::kMiniGameCanvas);
    controller.InputHandler = AddInputSurface(controller.Canvas->Node()).Node().Add<DragInputHandler>();
    controller.EasyTutorialHandler = manager.Node().AddChild("Tutorial").Add<EasyTutorialHandler>();
}

void AddSteeringHint(RunnerController& controller, engine::Node& anchor, engine::Vec3 from, engine::Vec3 to,
                     float seconds)
{
    // Both points are children of the anchor, so the hint travels with it.
    controller.EasyTutorialHandler->TutorialPhases.push_back(
        {controller.Camera, HandActionTypes::Drag, anchor.AddChild("HintFrom", {.Position = from}),
         anchor.AddChild("HintTo", {.Position = to}), LoopTypes::PingPong, seconds});
}

void AddKinematicBody(engine::Node& node)
{
    node.Add<engine::RigidBody>().IsKinematic = true;
}

}  // namespace game
