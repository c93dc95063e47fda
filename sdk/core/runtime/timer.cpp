/*
 * Measures time from a start stamp and calls back when the duration is reached. While subscribed,
 * a timer compares its elapsed time on each ON_UPDATE; background time is added up by OnStop and
 * OnResume and left out. Completing or pausing unsubscribes it, while starting, resuming or
 * extending subscribes it again.
 */
#include "sdk/core/runtime/timer.h"

#include <deque>

#include "engine/core/time.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk {
namespace {

// A deque keeps references to its elements valid when more are added at the end. Create returns
// such references, and the listeners hold the timer's address.
struct TimerCache {
    std::deque<Timer> Timers;
};

/// The clock itself, since the frame's time stands still while a minimised application runs no frames.
double Now()
{
    return engine::Time::RealNow();
}

}  // namespace

Timer& Timer::Create()
{
    // The timer runs from here on, so time counts from Create and not from the setters chained
    // after it.
    return engine::AppState<TimerCache>().Timers.emplace_back().Start();
}

Timer& Timer::SetDuration(float duration)
{
    _duration = duration;
    return *this;
}

Timer& Timer::SetOnComplete(Listener onCompleteCallback)
{
    _onComplete = std::move(onCompleteCallback);
    return *this;
}

// Asked only if RetryOnFail has been set; a false answer starts the timer again.
Timer& Timer::SetOnComplete(CompletionTest onCompleteCallback)
{
    _onCompleteBool = std::move(onCompleteCallback);
    return *this;
}

Timer& Timer::RetryOnFail()
{
    _retryOnFail = true;
    return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> timeIntervals)
{
    _retryIntervals = std::move(timeIntervals);
    return *this;
}

// Does not clear _isDone or the background total. Restart does so first, which is why a finished
// timer is run again through it.
Timer& Timer::Start()
{
    _startTime = Now();
    _stopTimestamp = _startTime;
    _isPaused = false;
    Subscribe();
    return *this;
}

void Timer::Restart()
{
    Reset();
    Start();
}

void Timer::Reset()
{
    _stopTimestamp = Now();
    _totalStopDuration = 0;
    _isDone = false;
}

Timer& Timer::PauseTimer()
{
    if (!_isPaused) {
        // Read before _isPaused is set, since ElapsedTime returns _pausedElapsed itself once
        // paused. Background time is already deducted here, so its total starts again from 0.
        _pausedElapsed = ElapsedTime();
        _totalStopDuration = 0;
        _isPaused = true;
        Unsubscribe();
    }
    return *this;
}

Timer& Timer::ResumeTimer()
{
    if (_isPaused) {
        _isPaused = false;
        // Moves the start so that the elapsed time carries on. Paused after 20 seconds and resumed
        // at 200, the timer gets a start of 180.
        _startTime = Now() - _pausedElapsed;
        Subscribe();
    }
    return *this;
}

Timer& Timer::AlterDuration(float newDuration)
{
    _duration = newDuration;
    // Can revive a finished timer: one of 10 seconds, changed to 15 when 12 have passed, runs for
    // 3 more. A paused one is left for ResumeTimer to subscribe.
    if (newDuration > ElapsedTime()) {
        _isDone = false;
        if (!_isPaused) {
            Subscribe();
        }
    }
    return *this;
}

float Timer::ElapsedTime() const
{
    return static_cast<float>(_isPaused ? _pausedElapsed : Now() - _startTime - _totalStopDuration);
}

void Timer::Subscribe()
{
    // Start may be called on a running timer, and the flag keeps it from adding its listeners
    // twice.
    if (std::exchange(_isSubscribed, true)) {
        return;
    }
    // Started in the background, a timer hears of the return without having heard of the leaving.
    _stopTimestamp = Now();
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {this, &Timer::Update});
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_WENT_BACKGROUND, {this, &Timer::OnStop});
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_CAME_FOREGROUND, {this, &Timer::OnResume});
}

void Timer::Unsubscribe()
{
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &Timer::Update});
    QuilloxSDK::RemoveListener(QuilloxEvent::BackgroundHandling::APP_WENT_BACKGROUND, {this, &Timer::OnStop});
    QuilloxSDK::RemoveListener(QuilloxEvent::BackgroundHandling::APP_CAME_FOREGROUND, {this, &Timer::OnResume});
}

void Timer::Update()
{
    if (_isDone || _isPaused || ElapsedTime() < _duration) {
        return;
    }
    // Done before the callbacks, so that one which calls Restart keeps its new subscription and
    // cleared _isDone.
    Unsubscribe();
    _isDone = true;

    // Either callback may replace itself or destroy the timer.
    const engine::ObjectId self = Id();
    const CompletionTest test = _retryOnFail ? _onCompleteBool : CompletionTest();
    // The local copy keeps the callback intact while it runs, even if it sets another.
    if (const Listener onComplete = _onComplete) {
        onComplete();
    }
    // The first check covers a timer destroyed by onComplete, the second one destroyed by the
    // test.
    if (self.IsAlive() && test.Succeeded && !test.Succeeded() && self.IsAlive()) {
        Retry();
    }
}

void Timer::Retry()
{
    if (!_retryIntervals.empty()) {
        // Steps through the intervals in a circle: with three of them, a count of 2 goes back to
        // 0.
        _retryCount = (_retryCount + 1) % _retryIntervals.size();
        _duration = static_cast<float>(_retryIntervals[_retryCount]);
    }
    Restart();
}

void Timer::OnStop()
{
    _stopTimestamp = Now();
}

void Timer::OnResume()
{
    // Away from 100 to 160, the timer adds 60 to the total, and ElapsedTime subtracts it.
    _totalStopDuration += Now() - _stopTimestamp;
}

}  // namespace sdk
