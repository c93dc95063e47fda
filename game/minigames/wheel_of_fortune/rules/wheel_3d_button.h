#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "game/face/player_input_base.h"

namespace engine {
class Animator;
}

namespace game::wheel_of_fortune {

/// A push button in the scene, with a collider and an animator of its own. A press raises OnTurnClicked.
class Wheel3DButton : public PlayerInputBase {
public:
    /// The states that show it, hide it and answer a press.
    std::string EnableName = "Enable";
    std::string DisableName = "Disable";
    std::string OnClickAnimName = "Click";

    engine::Event<> OnTurnClicked;

    /// On the button's own node.
    engine::Ref<engine::Animator> Animator;

    /// Shows the button.
    void Activate();
    /// Plays the hiding state, then hides the button.
    void Deactivate();
    /// Plays the state that answers a press.
    void ButtonClicked();
    /// Plays the state from its start with "Direction" at `speed`, and calls `then` when it has run its length; at
    /// once if the animator has no such state.
    void PlayAnimationNamed(const std::string& name, engine::Action then, float speed = 1);

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;

private:
    engine::Tween _playing;
};

}  // namespace game::wheel_of_fortune
