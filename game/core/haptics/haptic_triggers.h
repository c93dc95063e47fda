#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/face/vibration_manager.h"

namespace game {

/// Lets the event of a clip or a button play a haptic.
class VibrationTriggerWithEvent : public engine::Component {
public:
    void TriggerVibration(HapticPreset preset) { VibrationManager::Vibrate(preset); }
    void TriggerTransientHaptic(float intensity, float sharpness)
    {
        VibrationManager::TransientVibration(intensity, sharpness);
    }
};

/// Ticks lightly for every stretch that a strip is scrolled sideways.
class ViewportScrollHaptics : public engine::Component {
public:
    engine::Ref<engine::Node> Content;
    int HapticThreshold = 30;
    /// The content's local x at both ends; beyond them it only rebounds, and stays silent.
    int ScrollLeftX = 0;
    int ScrollRightX = -1800;

    /// Call it whenever the content has moved.
    void OnEachScrollHaptic();

private:
    int _lastVibratedX = 0;
};

}  // namespace game
