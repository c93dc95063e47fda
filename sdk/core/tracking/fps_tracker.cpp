/*
 * Turns frame times into one rounded frame rate per second and sums up the samples on request.
 * Starting hooks FPSTracking to the engine's update event; it keeps a running mean until the timer
 * raises a flag, then stores the mean and begins the next window. Finishing unhooks it but keeps
 * the samples for ToParameters.
 */
#include "sdk/core/tracking/fps_tracker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk {
namespace {

constexpr float kWindowSeconds = 1;
constexpr int kNoSample = -1;

std::int64_t UnixSeconds(std::optional<engine::CalendarTime> moment)
{
    // A moment that is not set counts as now, so an interval still open ends at the time of
    // asking.
    return std::chrono::floor<std::chrono::seconds>(moment.value_or(engine::Time::Calendar()).time_since_epoch())
        .count();
}

}  // namespace

FPSTracker::FPSTracker()
{
    // The timer just raises a flag; the sample is stored by the next frame that has a length.
    _timer.SetDuration(kWindowSeconds).SetOnComplete({this, [this] { _isSampleReady = true; }});
}

void FPSTracker::StartFPSTracking()
{
    Reset(true);
    _startTime = engine::Time::Calendar();
    // A second start clears the samples and the start time but adds no second listener, which
    // would count each frame twice.
    if (std::exchange(_running, true)) {
        engine::Log::Error("FPS_TRACK_ALREADY_RUNNING!");
    } else {
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {this, &FPSTracker::FPSTracking});
    }
}

void FPSTracker::FinishFPSTracking()
{
    _running = false;
    _endTime = engine::Time::Calendar();
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &FPSTracker::FPSTracking});
}

Parameters FPSTracker::ToParameters() const
{
    std::vector<int> samples = _fpsSamples.empty() ? std::vector{kNoSample} : _fpsSamples;
    std::ranges::sort(samples);
    const std::int64_t count = std::ssize(samples);
    // Rounds the rank up: of 5 samples the first quartile is number 2, (5 + 3) / 4, and the third
    // is number 4, (15 + 3) / 4.
    const auto quartile = [&](int quarters) { return samples[(count * quarters + 3) / 4 - 1]; };
    return {
        {"average_fps", static_cast<int>(std::accumulate(samples.begin(), samples.end(), std::int64_t{0}) / count)},
        {"median_fps", std::midpoint(samples[(count - 1) / 2], samples[count / 2])},
        {"min_fps", samples.front()},
        {"max_fps", samples.back()},
        {"first_quartile_fps", quartile(1)},
        {"third_quartile_fps", quartile(3)},
        {"interval_start_ts", UnixSeconds(_startTime)},
        {"interval_end_ts", UnixSeconds(_endTime)},
    };
}

void FPSTracker::Reset(bool clearList)
{
    _avgFPS = 0;
    _counter = 0;
    _isSampleReady = false;
    _endTime.reset();
    if (clearList) {
        _fpsSamples.clear();
    }
    _timer.Restart();
}

void FPSTracker::FPSTracking()
{
    // Unscaled, since frames are still drawn while a shop holds the time scale at 0.
    const float frameSeconds = engine::Time::UnscaledDelta();
    if (frameSeconds <= 0) {
        return;
    }
    ++_counter;
    // Running mean without a sum: rates of 50 and then 100 give 50 + (100 - 50) / 2 = 75.
    _avgFPS += (1 / frameSeconds - _avgFPS) / static_cast<float>(_counter);
    if (_isSampleReady) {
        _fpsSamples.push_back(engine::RoundToInt(_avgFPS));
        Reset(false);
    }
}

}  // namespace sdk
