/*
 * Derives the calendar from a fixed start plus the seconds advanced, so runs that advance alike
 * see the same dates.
 */
#include "engine/testing/virtual_clock.h"

namespace engine {

CalendarTime VirtualClock::Calendar() const
{
    using namespace std::chrono;
    constexpr CalendarTime kStart = sys_days(2026y / January / 1) + 12h;
    return kStart + duration_cast<CalendarTime::duration>(duration<double>(Seconds()));
}

}  // namespace engine
