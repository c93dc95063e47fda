/*
 * Holds the souls still to be judged and hands them out from the front, walking the whole line up
 * at each step.
 */
#include "game/minigames/border_gate/rules/queue_controller.h"

#include "engine/motion/tween.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"

namespace game::border_gate {

void QueueController::Init(const std::vector<engine::Ref<BorderHeavenCharacter>>& characters)
{
    _characterQueue.assign(characters.begin(), characters.end());
}

engine::Ref<BorderHeavenCharacter> QueueController::StepForwardAllRemainCharacters()
{
    // A verdict given before the queue has settled keeps the next soul waiting for its own.
    engine::Tween::After(Node(), _moveTime, [controller = Controller, verdicts = Controller->Verdicts()] {
        if (controller->Verdicts() == verdicts) {
            controller->IsQueueReady = true;
        }
    });
    // The front soul is still in the queue here, so it walks to point 0 and the others line up
    // behind it. There must be a point for each waiting soul, or at() throws.
    for (std::size_t place = 0; place < _characterQueue.size(); ++place) {
        _characterQueue[place]->MoveCharacter(QueuePoints.at(place)->Position(), _moveTime);
    }
    // An empty Ref tells the controller that no soul is left.
    if (_characterQueue.empty()) {
        return {};
    }
    engine::Ref<BorderHeavenCharacter> front = _characterQueue.front();
    _characterQueue.pop_front();
    return front;
}

}  // namespace game::border_gate
