#pragma once

#include "engine/core/clock.h"

namespace sdk {

/// The time from one moment of the calendar to another.
inline double SecondsBetween(engine::CalendarTime from, engine::CalendarTime to)
{
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace sdk
