/*
 * Carries out the manager's orders for one variant: it starts and ends the tutorial, lights a
 * socket and announces it, and on exit triggers the animator and hides the pieces that fit.
 */
#include "game/minigames/open_the_gate/rules/level_controller.h"

#include "engine/core/log.h"
#include "game/minigames/open_the_gate/rules/gate_pieces.h"

namespace game::open_the_gate {
namespace {

constexpr float kTutorialDelay = 2;

}  // namespace

void LevelController::StartTutorial()
{
    Tutorial->StartTutorial(kTutorialDelay, 0);
}

void LevelController::EndTutorial()
{
    Tutorial->EndTutorial();
}

bool LevelController::CorrectPlacement(int id)
{
    if (id < 1 || id > std::ssize(Particles)) {
        engine::Log::Error("The gate has no socket {} to light", id);
        return false;
    }
    // Ids count from 1, so id 3 lights Particles[2].
    Particles[id - 1]->SetActive(true);
    SocketLit.Raise(id);
    return true;
}

void LevelController::Exit()
{
    EnvironmentAnimator->SetTrigger(kExit);
    for (const auto& object : CorrectObjects) {
        object->Node().SetActive(false);
    }
}

}  // namespace game::open_the_gate
