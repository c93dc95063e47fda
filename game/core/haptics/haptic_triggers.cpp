/*
 * Ticks once the content is at least the threshold away from the last tick: with 30, x = -29 is
 * silent and -30 ticks.
 */
#include "game/core/haptics/haptic_triggers.h"

#include <cstdlib>

#include "engine/scene/node.h"

namespace game {

void ViewportScrollHaptics::OnEachScrollHaptic()
{
    const int x = engine::RoundToInt(Content->LocalPosition().x);
    if (x >= ScrollRightX && x <= ScrollLeftX && std::abs(x - _lastVibratedX) >= HapticThreshold) {
        _lastVibratedX = x;
        VibrationManager::Vibrate(HapticPreset::LightImpact);
    }
}

}  // namespace game
