/*
 * Plays haptics on the device under a single priority lock. A call first asks TakeLock, which
 * refuses it while haptics are off or while an equal or higher priority holds the lock; otherwise
 * it plays one pulse or starts a series. A series consists of a repeating tween and an end tween
 * on the shared timer node, both kept in the app-wide Haptics state so that ReleaseVibration can
 * stop them from anywhere.
 */
#include "game/face/vibration_manager.h"

#include <array>

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "game/face/mini_game_services.h"
#include "game/face/tween_wrapper.h"

namespace game {

using engine::TimeMode;
using engine::Tween;

namespace {

// TakeLock compares these values, so their order decides what may interrupt what. Free must stay
// the lowest, or a kind below it could never take a free lock.
enum class Priority { Free, Plain, Preset, Transient, CurveSeries, Continuous, Repeated };

struct Pulse {
    float Intensity = 0;
    float Sharpness = 0;
    float Seconds = 0;
};

constexpr float kSingleHold = 0.2f;
constexpr float kTransientSeconds = 0.03f;
constexpr float kContinuousSharpness = 0.5f;
// Keeps PeriodOf from dividing by zero: a rate of 0 or less counts as 0.001 and gives a period of
// 1000 s.
constexpr float kSlowestRate = 0.001f;
constexpr Pulse kPlainPulse{1, 0.5f, 0.2f};

/// By HapticPreset.
constexpr std::array<Pulse, 9> kPresetPulses{{
    {0.25f, 0.8f, 0.02f},
    {0.7f, 0.6f, 0.14f},
    {0.8f, 0.4f, 0.18f},
    {1, 0.3f, 0.3f},
    {0.35f, 0.5f, 0.03f},
    {0.6f, 0.5f, 0.05f},
    {1, 0.4f, 0.08f},
    {0.9f, 1, 0.03f},
    {0.45f, 0.1f, 0.09f},
}};

struct Haptics {
    Priority Lock = Priority::Free;
    TweenWrapper LockRelease;
    TweenWrapper RepeatPulse;
    TweenWrapper RepeatEnd;
    TweenWrapper SeriesStep;
    TweenWrapper SeriesEnd;
};

Haptics& State()
{
    return engine::AppState<Haptics>();
}

engine::Node& TimerNode()
{
    return MiniGameServices::Current().TimerNode();
}

TimeMode ModeOf(bool ignoreTimeScale)
{
    return ignoreTimeScale ? TimeMode::Unscaled : TimeMode::Scaled;
}

float PeriodOf(float rate)
{
    // A rate of 4 per second gives a period of 0.25 s.
    return 1 / std::max(rate, kSlowestRate);
}

void Play(const Pulse& pulse)
{
    engine::Device::Current().Rumble(pulse.Intensity, pulse.Sharpness, pulse.Seconds);
}

void Play(HapticPreset preset)
{
    // None has no row in the table: its value is 9, one past the last index, and at() would throw.
    if (preset != HapticPreset::None) {
        Play(kPresetPulses.at(static_cast<std::size_t>(preset)));
    }
}

void FreeLock()
{
    State().Lock = Priority::Free;
}

bool TakeLock(Priority priority, float seconds)
{
    Haptics& state = State();
    // With Preset holding the lock, Plain or another Preset is refused, while Transient takes
    // over.
    if (!VibrationManager::IsVibrateEnabled() || state.Lock >= priority) {
        return false;
    }
    state.Lock = priority;
    // The previous holder's timer has to go, or it would free the lock while the new holder is
    // still running.
    state.LockRelease.Cancel();
    state.LockRelease = Tween::After(TimerNode(), seconds, FreeLock).Unscaled();
    return true;
}

// The pulse must play directly and not ask for the lock itself, since the lock is already held at
// the highest priority and would refuse it.
void RepeatPulse(const engine::Action& pulse, float seconds, float rate, TimeMode mode)
{
    if (!TakeLock(Priority::Repeated, seconds)) {
        return;
    }
    Haptics& state = State();
    state.RepeatPulse.Cancel();
    state.RepeatEnd.Cancel();
    pulse();
    // The immediate pulse above is separate from the repeat, whose own first pulse is set one
    // period later.
    state.RepeatPulse = Tween::Repeat(TimerNode(), PeriodOf(rate), PeriodOf(rate), pulse).On(mode);
    const auto end = [pulse] {
        FreeLock();
        State().RepeatPulse.Cancel();
        pulse();
    };
    state.RepeatEnd = Tween::After(TimerNode(), seconds, end).On(mode);
}

}  // namespace

bool VibrationManager::IsVibrateEnabled()
{
    return MiniGameServices::Current().IsVibrateEnabled();
}

void VibrationManager::Vibrate()
{
    if (TakeLock(Priority::Plain, kSingleHold)) {
        Play(kPlainPulse);
    }
}

void VibrationManager::Vibrate(HapticPreset preset)
{
    if (TakeLock(Priority::Preset, kSingleHold)) {
        Play(preset);
    }
}

void VibrationManager::TransientVibration(float intensity, float sharpness)
{
    if (TakeLock(Priority::Transient, kSingleHold)) {
        Play({intensity, sharpness, kTransientSeconds});
    }
}

void VibrationManager::TransientVibrationWithACurve(const engine::Curve& intensity, const engine::Curve& sharpness,
                                                    float duration, float rate, bool ignoreTimeScale)
{
    if (!TakeLock(Priority::CurveSeries, duration)) {
        return;
    }
    const float period = PeriodOf(rate);
    // Each step counts its own periods instead of reading a clock. With a duration of 1 s and a
    // rate of 10, the first step evaluates the curves at 0.1 and the next at 0.2, so the value at
    // 0 is not played.
    const auto step = [intensity, sharpness, duration, period, elapsed = 0.0f]() mutable {
        elapsed += period;
        const float progress = engine::InverseLerp(0, duration, elapsed);
        Play({intensity.Evaluate(progress), sharpness.Evaluate(progress), kTransientSeconds});
    };
    const auto end = [] {
        engine::Device::Current().StopRumble();
        State().SeriesStep.Cancel();
        FreeLock();
    };
    // Timers left from an earlier series are cancelled before the new ones take their places, or
    // they would go on with nothing holding them.
    Haptics& state = State();
    state.SeriesStep.Cancel();
    state.SeriesEnd.Cancel();
    state.SeriesStep = Tween::Repeat(TimerNode(), period, period, step).On(ModeOf(ignoreTimeScale));
    state.SeriesEnd = Tween::After(TimerNode(), duration, end).On(ModeOf(ignoreTimeScale));
}

void VibrationManager::ContinuousHaptic(float intensity, float /*sharpness*/, float duration)
{
    if (TakeLock(Priority::Continuous, duration)) {
        Play({intensity, kContinuousSharpness, duration});
    }
}

void VibrationManager::TriggerVibration(HapticPreset preset, float seconds, float rate, bool ignoreTimeScale)
{
    RepeatPulse([preset] { Play(preset); }, seconds, rate, ModeOf(ignoreTimeScale));
}

void VibrationManager::TriggerVibration(std::vector<HapticPreset> presets, float seconds, bool pickRandomly, float rate,
                                        bool ignoreTimeScale)
{
    // An empty list would make the remainder below a division by zero. Returning here also leaves
    // the lock untaken.
    if (presets.empty()) {
        return;
    }
    // The pulse is copied into both timers, which must take their turns from one count.
    const auto pulse = [presets = std::move(presets), pickRandomly, turn = std::make_shared<int>(0)] {
        const int count = static_cast<int>(presets.size());
        // In turn, three presets play as 0, 1, 2, 0 and so on, and the closing pulse takes the
        // next one in line.
        Play(presets[pickRandomly ? engine::DecorRandom().Range(0, count) : (*turn)++ % count]);
    };
    RepeatPulse(pulse, seconds, rate, ModeOf(ignoreTimeScale));
}

void VibrationManager::ReleaseVibration()
{
    Haptics& state = State();
    state.LockRelease.Cancel();
    FreeLock();
    // Cancelling with completion runs the end step of a pending repeat, which plays one more
    // pulse. StopRumble therefore has to come last, to silence it.
    state.RepeatEnd.Cancel(true);
    state.RepeatPulse.Cancel();
    state.SeriesStep.Cancel();
    state.SeriesEnd.Cancel();
    engine::Device::Current().StopRumble();
}

void VibrationManager::StopAllHaptics()
{
    if (IsVibrateEnabled()) {
        engine::Device::Current().StopRumble();
    }
}

void VibrationManager::StopContinuousHaptic()
{
    // A continuous haptic is one pulse of the device's, which ends by itself within its lock: nothing is left to stop.
}

void VibrationManager::ManifestAdder()
{
    Play(kPlainPulse);
}

}  // namespace game
