#pragma once

#include <vector>

#include "engine/motion/ease.h"

namespace game {

/// The ready-made haptics.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

/// The game's only way to the haptics. It is silent while the player has them off.
///
/// The six kinds are listed by rising priority. While one runs, and for 0.2 s after a single one, a call of the same
/// or a lower priority does nothing. Intensity and sharpness run from 0 to 1, and rates are per second.
class VibrationManager {
public:
    static bool IsVibrateEnabled();

    static void Vibrate();
    static void Vibrate(HapticPreset preset);
    static void TransientVibration(float intensity, float sharpness);
    /// A series of transients that follows the curves from 0 to 1.
    static void TransientVibrationWithACurve(const engine::Curve& intensity, const engine::Curve& sharpness,
                                             float duration, float rate, bool ignoreTimeScale = false);
    /// The sharpness of a continuous haptic cannot be chosen.
    static void ContinuousHaptic(float intensity, float sharpness, float duration);
    /// Plays the preset now, at the rate, and once more at the end.
    static void TriggerVibration(HapticPreset preset, float seconds, float rate = 1, bool ignoreTimeScale = false);
    /// The same with several presets, taken at random or in turn.
    static void TriggerVibration(std::vector<HapticPreset> presets, float seconds, bool pickRandomly, float rate = 1,
                                 bool ignoreTimeScale = false);

    /// Ends every series and frees the lock, also while haptics are off.
    static void ReleaseVibration();
    /// Silences the device, but leaves the lock and the series as they are.
    static void StopAllHaptics();
    /// Ends a continuous haptic; each is one short pulse of the device's, so there is never one left to end.
    static void StopContinuousHaptic();
    /// The device's own plain pulse, whatever the setting, the lock and the series.
    static void ManifestAdder();
};

}  // namespace game
