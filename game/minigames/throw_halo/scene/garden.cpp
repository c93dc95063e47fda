/*
 * Assembles the scene of the mini-game and offers it as an entry. BuildGarden makes the manager
 * with its camera and canvas, then the controller with its input, halos and thrower, and last the
 * level templates. The order matters, since later steps dereference what earlier ones have set. No
 * level is built here: the templates are run when the manager instantiates one.
 */
#include "engine/ui/canvas.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"
#include "game/minigames/throw_halo/rules/throw_halo_manager.h"
#include "game/minigames/throw_halo/scene/pieces.h"
#include "game/minigames/throw_halo/throw_halo.h"

namespace game::throw_halo {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.1f, -0.3f}, .Distance = 17, .Pitch = 21};
constexpr float kViewDistance = 24;

// Where the hint's hand ends its drag, in the space of the garden's root.
constexpr Vec3 kHandGoal{-0.1f, 0.6f, 0.4f};
constexpr float kHandDelay = 1;
constexpr float kHandSeconds = 1.2f;

/// The hand drags from the halo out over the water, until the first press.
void AddHint(Node& parent, engine::Camera& camera, ThrowHaloThrowController& aim)
{
    GenericTutorialBehaviour& tutorial =
        AddTutorial(parent, {{camera, HandActionTypes::Drag, parent.AddChild("HandFrom", {.Position = kThrowingPlace}),
                              parent.AddChild("HandTo", {.Position = kHandGoal}), LoopTypes::Normal, kHandSeconds}});
    tutorial.StartTutorial(kHandDelay);
    aim.AimBegan.Add(&tutorial, &GenericTutorialBehaviour::EndTutorial);
}

MiniGameManager& BuildGarden(Node& root)
{
    auto& manager = root.Add<ThrowHaloMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(kViewDistance), .CustomSun = art::AddHeavenSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    AddPond(root);

    auto& controller = root.AddChild("Controller").Add<ThrowHaloController>();
    manager.Controller = controller;
    controller.Manager = manager;
    // Needs the canvas made above.
    controller.InputHandler = AddInputSurface(manager.Canvas->Node());
    // Sets controller.ThrowController, which AddHint dereferences below and the controller needs
    // when it binds the input.
    AddHalos(root, controller);
    AddThrower(root, controller);
    AddHint(root, *manager.Camera, *controller.ThrowController);

    manager.LevelParent = root.AddChild("LevelParent");
    for (const PondLayout& pond : Ponds()) {
        // The template keeps a reference to the pond, so the layouts must outlive it. The
        // controller is captured as a copy of the manager's Ref, not as a reference to the local
        // variable.
        manager.LevelPrefabs.emplace_back([&pond, controller = manager.Controller](Node& level) -> Node& {
            return BuildLevel(level, pond, *controller);
        });
    }
    return manager;
}

}  // namespace

MiniGameEntry ThrowHalo()
{
    // The number of variants comes from the same list as the templates, so the two stay equal when
    // a pond is added.
    return {MiniGameTypes::ThrowHalo, static_cast<int>(Ponds().size()), BuildGarden};
}

}  // namespace game::throw_halo
