#pragma once

#include "engine/motion/animator.h"
#include "game/face/player_input_base.h"

namespace game::border_gate {

class BorderHeavenController;

/// A verdict button: heaven's or hell's. It hears a press only while enabled, which it is not until the first soul
/// shows its balloon.
class ButtonController : public PlayerInputBase {
public:
    bool IsHeavenButton = false;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<BorderHeavenController> Controller;

    void Interaction_SetActive(bool active) { _enabled = active; }
    bool IsEnabled() const { return _enabled; }

private:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;

    bool _enabled = false;
};

}  // namespace game::border_gate
