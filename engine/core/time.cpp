/*
 * Reports the frame's time from one shared TimeState, which the accessors read without computing
 * anything. RealNow and Calendar instead ask its Source clock directly, so Source must be set
 * before either is called.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/app_state.h"

namespace engine {

double SystemClock::Seconds() const
{
    // The steady clock ignores changes to the system's date and never runs backwards.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

float Time::Delta()
{
    return AppState<TimeState>().Delta;
}

float Time::UnscaledDelta()
{
    return AppState<TimeState>().UnscaledDelta;
}

double Time::Now()
{
    return AppState<TimeState>().Now;
}

double Time::UnscaledNow()
{
    return AppState<TimeState>().UnscaledNow;
}

double Time::RealNow()
{
    return AppState<TimeState>().Source->Seconds();
}

CalendarTime Time::Calendar()
{
    return AppState<TimeState>().Source->Calendar();
}

long Time::FrameCount()
{
    return AppState<TimeState>().FrameCount;
}

float Time::Scale()
{
    return AppState<TimeState>().Scale;
}

void Time::SetScale(float scale)
{
    // A negative scale becomes 0, so scaled time can stop but not reverse.
    AppState<TimeState>().Scale = std::max(0.0f, scale);
}

}  // namespace engine
