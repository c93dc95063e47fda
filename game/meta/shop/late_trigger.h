#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"

namespace game {

/// Sets a trigger a few frames from now, so that the long first frames of a shop do not swallow the animation.
inline engine::Routine SetTriggerLate(engine::Ref<engine::Animator> animator, std::string trigger)
{
    constexpr int kFrames = 3;
    for (int i = 0; i < kFrames; ++i) {
        co_await engine::EndOfFrame();
    }
    animator->SetTrigger(trigger);
}

}  // namespace game
