#pragma once

#include <optional>

#include "engine/motion/animator.h"

namespace game::escape_from_hell {

/// When a flame is on and off, in seconds.
struct FlameRhythm {
    /// For this long after it is switched on a flame only sputters, which is the player's warning.
    static constexpr float kKindlingSeconds = 0.5f;

    float StartSequenceDelay = 0;
    float FlameEnableDuration = 0;
    float FlameDisableDuration = 0;
};

/// A rock to hop to, and the flame that it may carry.
class RocksBehaviour : public engine::Component {
public:
    std::optional<FlameRhythm> FlameObstacle;
    /// Has the triggers "Enable" and "Disable"; its clips switch the flame's collider.
    engine::Ref<engine::Animator> FlameObstacleAnimator;

    /// Does nothing on a rock without a flame.
    void StartFlameLoop();
};

}  // namespace game::escape_from_hell
