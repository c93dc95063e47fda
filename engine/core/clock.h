#pragma once

#include <chrono>

namespace engine {

/// A moment of the calendar, in UTC.
using CalendarTime = std::chrono::system_clock::time_point;

/// The one source of time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made; never goes back.
    virtual double Seconds() const = 0;
    virtual CalendarTime Calendar() const = 0;
};

/// The machine's clock.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
    CalendarTime Calendar() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace engine
