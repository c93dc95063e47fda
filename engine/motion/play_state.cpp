/*
 * Plays a state and schedules a call for when it has run its length.
 */
#include "engine/motion/play_state.h"

#include <utility>

namespace engine {

Tween PlayStateThen(Animator& animator, std::string_view state, Action then)
{
    // Also keeps the division below from meeting a speed of 0.
    if (!animator.HasState(state) || animator.Speed <= 0) {
        then();
        return {};
    }
    animator.Play(state);
    // Fixed now: 0.6 seconds at speed 2 waits 0.3, whatever the speed becomes later.
    const float seconds = animator.StateLength() / animator.Speed;
    return Tween::After(animator.Node(), seconds, std::move(then)).On(animator.Mode);
}

}  // namespace engine
