/*
 * Switches its own node off 3.5 seconds after being enabled, so whoever shows it need only
 * activate it.
 */
#include "game/minigames/wheel_of_fortune/rules/particles.h"

#include "engine/scene/node.h"

namespace game::wheel_of_fortune {

void Particles::OnEnable()
{
    StartRoutine(*this, HideLater());
}

engine::Routine Particles::HideLater()
{
    co_await engine::Seconds(kShownSeconds);
    Node().SetActive(false);
}

}  // namespace game::wheel_of_fortune
