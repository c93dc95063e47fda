/*
 * Detects a stalled main thread from a second one. Each frame's Beat stores the time in an atomic,
 * and Watch compares it with the clock every 250 ms. Start sets both going, and the destructor
 * stops and joins the thread.
 */
#include "services/stall_watchdog.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"

namespace services {
namespace {

constexpr std::chrono::milliseconds kCheckInterval{250};
// Subtracting infinity gives minus infinity, which never reaches the limit, so a paused
// application raises no warning.
constexpr double kNotExpected = std::numeric_limits<double>::infinity();

}  // namespace

StallWatchdog::StallWatchdog() : _clock(*engine::AppState<engine::TimeState>().Source) {}

StallWatchdog::~StallWatchdog()
{
    if (_thread.joinable()) {
        {
            const std::lock_guard lock(_mutex);
            // Set under the mutex, or the notification could fall between the watcher's check and
            // its wait and be missed.
            _isStopping = true;
        }
        _stopRequested.notify_one();
        _thread.join();
    }
}

void StallWatchdog::Start()
{
    if (_thread.joinable()) {
        return;
    }
    engine::Application& application = engine::Application::Current();
    application.Schedule(engine::FrameStage::Input, {this, &StallWatchdog::Beat});
    application.PauseChanged.Add(this, [this](bool) { Beat(); });
    // Replaces the initial 0 before the thread starts, which could otherwise look like a long
    // stall.
    Beat();
    _thread = std::thread([this] { Watch(); });
}

void StallWatchdog::Beat()
{
    // A paused application, behind a minimised window, need not run frames at all.
    _lastBeat = engine::Application::Current().IsPaused() ? kNotExpected : _clock.Seconds();
}

void StallWatchdog::Watch()
{
    double reportedBeat = kNotExpected;
    std::unique_lock lock(_mutex);
    while (!_stopRequested.wait_for(lock, kCheckInterval, [this] { return _isStopping; })) {
        const double now = _clock.Seconds();
        const double beat = _lastBeat;
        // A beat at 10 s is reported at 15 s and then remembered; only a newer beat can be
        // reported again.
        if (now - beat >= kStallSeconds && beat != reportedBeat) {
            reportedBeat = beat;
            engine::Log::Warning("Application not responding: the main thread has stalled for {} s", kStallSeconds);
        }
    }
}

}  // namespace services
