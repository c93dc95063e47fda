/*
 * Turns a press into a verdict for the controller, and drops presses that come while the button is
 * disabled.
 */
#include "game/minigames/border_gate/rules/button_controller.h"

#include "game/minigames/border_gate/rules/border_heaven_controller.h"

namespace game::border_gate {

void ButtonController::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    if (!_enabled) {
        return;
    }
    Animator->SetTrigger("Press");
    Controller->OnButtonClick(IsHeavenButton);
}

}  // namespace game::border_gate
