/*
 * Starts a board's win display by switching on its confetti and sending up each of its poles.
 */
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"

#include "game/minigames/halo_stack/rules/poles_controller.h"

namespace game::halo_stack {

void RingStackLevelHandler::PlayCompleteLevelAnimations()
{
    Confetti->SetActive(true);
    for (const auto& pole : LevelPoles) {
        pole->Rise();
    }
}

}  // namespace game::halo_stack
