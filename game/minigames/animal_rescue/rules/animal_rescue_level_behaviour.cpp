/*
 * Ties a yard's pig and hint block together: the hint plays from the start until StopHint, and the
 * pig's ray decides whether the level is completed.
 */
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"

#include "game/minigames/animal_rescue/rules/rescue_block_controller.h"

namespace game::animal_rescue {

bool AnimalRescueLevelBehaviour::CheckIfLevelCompleted()
{
    // Each call replaces the last answer; without a pig it is false.
    IsLevelCompleted = Player && Player->SendRayFromPig();
    return IsLevelCompleted;
}

void AnimalRescueLevelBehaviour::StopHint()
{
    if (HintBlock) {
        HintBlock->StopMoveItAnim();
    }
}

void AnimalRescueLevelBehaviour::OnStart()
{
    if (HintBlock) {
        HintBlock->PlayMoveItAnim();
    }
}

}  // namespace game::animal_rescue
