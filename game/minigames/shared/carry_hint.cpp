/*
 * Starts a looping hand drag after a one-second delay and ends it through the ObjectSelected event
 * of the inputs found below the parent.
 */
#include "game/minigames/shared/carry_hint.h"

#include "game/face/easy_tutorial_handler.h"
#include "game/minigames/shared/snapped_input_manager.h"

namespace game {
namespace {

constexpr float kDelay = 1;
constexpr float kCarrySeconds = 1.2f;

}  // namespace

void AddCarryHint(engine::Node& parent, engine::Camera& camera, engine::Node& from, engine::Node& to)
{
    GenericTutorialBehaviour& tutorial =
        AddTutorial(parent, {{camera, HandActionTypes::Drag, from, to, LoopTypes::Normal, kCarrySeconds}});
    tutorial.StartTutorial(kDelay);
    // The search runs once, so an input added later would not end the hint.
    for (const auto& input : parent.FindAllInChildren<SnappedInputManager>()) {
        input->ObjectSelected.Add(&tutorial, [&tutorial](const engine::PointerEvent&) { tutorial.EndTutorial(); });
    }
}

}  // namespace game
