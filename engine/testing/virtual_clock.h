#pragma once

#include <atomic>

#include "engine/core/clock.h"

namespace engine {

/// A clock that moves only when told to, from a fixed date.
class VirtualClock final : public Clock {
public:
    /// One frame at 60 a second.
    static constexpr double kFrame = 1.0 / 60;

    /// Moves the clock on.
    void Advance(double seconds) { _seconds = _seconds + seconds; }

    double Seconds() const override { return _seconds; }
    CalendarTime Calendar() const override;

private:
    std::atomic<double> _seconds = 0;
};

}  // namespace engine
