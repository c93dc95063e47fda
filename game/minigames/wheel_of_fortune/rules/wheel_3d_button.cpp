/*
 * Plays named animator states on a button's node. Showing, hiding and answering a press all go
 * through PlayAnimationNamed, which keeps the wait for the state's end in _playing.
 */
#include "game/minigames/wheel_of_fortune/rules/wheel_3d_button.h"

#include "engine/motion/animator.h"
#include "engine/motion/play_state.h"

namespace game::wheel_of_fortune {

void Wheel3DButton::Activate()
{
    // A hide still under way would otherwise switch the node off after it has been shown again.
    _playing.Cancel();
    Node().SetActive(true);
    PlayAnimationNamed(EnableName, [] {});
}

void Wheel3DButton::Deactivate()
{
    PlayAnimationNamed(DisableName, [this] { Node().SetActive(false); });
}

void Wheel3DButton::ButtonClicked()
{
    PlayAnimationNamed(OnClickAnimName, [] {});
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, engine::Action then, float speed)
{
    // With no state to wait for, `then` still runs, so Deactivate hides the node even without an
    // animator.
    if (name.empty() || !Animator || !Animator->HasState(name)) {
        then();
        return;
    }
    Animator->SetParameter("Direction", speed);
    _playing = engine::PlayStateThen(*Animator, name, std::move(then)).OwnedBy(*this);
}

void Wheel3DButton::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    OnTurnClicked.Raise();
}

}  // namespace game::wheel_of_fortune
