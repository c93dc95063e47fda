/*
 * Assembles one variant under its level node, in an order its parts depend on. The gate comes
 * first, because the pieces take their seats and ghosts from it; the tutorial and the keeper come
 * last, because both refer to the pieces. The finished controller is returned for the manager's
 * list.
 */
#include "game/face/easy_tutorial_handler.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"
#include "game/minigames/open_the_gate/scene/pieces.h"

namespace game::open_the_gate {

LevelController& BuildLevel(engine::Node& level, const GateLayout& layout, OpenTheGateMiniGameManager& manager,
                            engine::Camera& camera)
{
    auto& controller = level.Add<LevelController>();
    controller.LevelCamera = camera;
    const Gate gate = AddGate(level, layout);
    controller.EnvironmentAnimator = gate.Animator;
    controller.Particles.assign(gate.Particles.begin(), gate.Particles.end());

    std::vector<engine::Ref<DragObject>> pieces;
    for (int i = 0; i < std::ssize(layout.Pieces); ++i) {
        DragObject& piece = AddPiece(level, layout.Pieces[i], gate, i);
        piece.Manager = manager;
        pieces.emplace_back(piece);
        // Decoys stay out of this list, so Exit hides only pieces that fit, and the tutorial
        // cannot pick a decoy.
        if (piece.IsDroppable) {
            controller.CorrectObjects.emplace_back(piece.Node().Get<ObjectToFit>());
        }
    }

    // The hand carries the first piece that fits to its socket.
    const ObjectToFit& shown = *controller.CorrectObjects.front();
    controller.Tutorial = AddTutorial(level, {{.RenderingCamera = camera,
                                               .HandActionType = HandActionTypes::Drag,
                                               .FromObject = shown.Node(),
                                               .ToObject = shown.PlacedLocation,
                                               .LoopType = LoopTypes::Normal,
                                               .Time = 1.2f}});
    AddKeeper(level, controller, pieces);
    return controller;
}

}  // namespace game::open_the_gate
