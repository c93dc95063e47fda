#pragma once

#include "engine/core/clock.h"

namespace engine {

/// Which time something runs on: scaled time stands still while the time scale is 0, unscaled time does not.
enum class TimeMode { Scaled, Unscaled };

/// The time of the running application, in seconds.
class Time {
public:
    /// The scaled time that one physics step covers.
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch slows the game down instead of making it jump.
    static constexpr float kLongestFrame = 0.1f;

    /// The scaled length of this frame; kFixedStep inside a physics step.
    static float Delta();
    /// The unscaled length of this frame.
    static float UnscaledDelta();
    static float Delta(TimeMode mode) { return mode == TimeMode::Scaled ? Delta() : UnscaledDelta(); }

    /// Scaled time at the start of this frame.
    static double Now();
    /// The clock's reading at the start of this frame. It includes time spent paused.
    static double UnscaledNow();
    /// The clock's reading at this very moment.
    static double RealNow();
    /// The date and time of day of the clock's reading.
    static CalendarTime Calendar();
    /// Frames begun since the application booted.
    static long FrameCount();

    /// How fast scaled time runs: 1 is normal, 0 stands still.
    static float Scale();
    static void SetScale(float scale);
};

/// What Time reports. Only the frame loop writes it.
struct TimeState {
    /// The clock read, and what the frame loop last took from it.
    const Clock* Source = nullptr;
    double Now = 0;
    double UnscaledNow = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    long FrameCount = 0;
};

}  // namespace engine
