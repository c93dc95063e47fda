/*
 * Opening a transition schedules its own closing, timed by its longest-lived particle.
 */
#include "game/core/ui/transition_particle_ui.h"

namespace game {

void TransitionParticleUI::OnBeforeOpen(const std::any& /*data*/)
{
    _tweenWrapper.Cancel();
}

void TransitionParticleUI::OnAfterOpen(const std::any& /*data*/)
{
    _tweenWrapper = engine::Tween::After(Node(), MaxParticleLifeTime(), [this] { Close(); }).Unscaled();
}

float MinigameTransitionParticleUI::MaxParticleLifeTime() const
{
    // A particle emitted at the very end still lives its full span: 2 + 1.5 gives 3.5 seconds.
    return _particleSystem->Style.Duration + _particleSystem->Style.Lifetime.Max;
}

}  // namespace game
