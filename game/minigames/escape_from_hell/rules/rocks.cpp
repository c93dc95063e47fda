/*
 * Switches a rock's flame by two repeating timers of the same period, the "Disable" one starting
 * later by the time the flame is lit.
 */
#include "game/minigames/escape_from_hell/rules/rocks.h"

#include "engine/motion/tween.h"

namespace game::escape_from_hell {

void RocksBehaviour::StartFlameLoop()
{
    if (!FlameObstacle) {
        return;
    }
    const auto [delay, lit, unlit] = *FlameObstacle;
    engine::Tween::Repeat(Node(), delay, lit + unlit, [this] { FlameObstacleAnimator->SetTrigger("Enable"); });
    engine::Tween::Repeat(Node(), delay + lit, lit + unlit, [this] { FlameObstacleAnimator->SetTrigger("Disable"); });
}

}  // namespace game::escape_from_hell
