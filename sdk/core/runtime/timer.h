#pragma once

#include <utility>
#include <vector>

#include "sdk/core/kernel/listener.h"

namespace sdk {

/// A countdown on unscaled time that leaves out time spent in the background. Setters chain.
///
/// It is idle until started, and stops when it is destroyed, so it may be a member of its user.
class Timer final : public engine::Object {
public:
    /// Says whether the work that the timer waited for has succeeded.
    struct CompletionTest {
        explicit CompletionTest(engine::Delegate<bool()> test = {}) : Succeeded(std::move(test)) {}

        engine::Delegate<bool()> Succeeded;
    };

    /// A timer that is already started and lives as long as the application.
    static Timer& Create();

    Timer& SetDuration(float duration);
    Timer& SetOnComplete(Listener onCompleteCallback);
    Timer& SetOnComplete(CompletionTest onCompleteCallback);
    /// Starts again whenever the completion test answers false.
    Timer& RetryOnFail();
    /// The durations of the retries, taken round and round from the second.
    Timer& SetRetryDurationsOnFail(std::vector<int> timeIntervals);

    /// Counts from now. A timer that is done stays done: use Restart.
    Timer& Start();
    void Restart();
    /// Forgets that it was done, and the time in the background, without starting.
    void Reset();
    Timer& PauseTimer();
    Timer& ResumeTimer();
    /// A duration beyond the elapsed time makes a timer that is done run on.
    Timer& AlterDuration(float newDuration);

    bool IsDone() const { return _isDone; }
    float ElapsedTime() const;
    float Elapsed() const { return ElapsedTime(); }
    float Duration() const { return _duration; }

private:
    void Subscribe();
    void Unsubscribe();
    void Update();
    void Retry();
    void OnStop();
    void OnResume();

    float _duration = 0;
    double _startTime = 0;
    double _pausedElapsed = 0;
    double _stopTimestamp = 0;
    double _totalStopDuration = 0;
    std::vector<int> _retryIntervals;
    std::size_t _retryCount = 0;
    bool _isDone = false;
    bool _retryOnFail = false;
    bool _isPaused = false;
    bool _isSubscribed = false;
    Listener _onComplete;
    CompletionTest _onCompleteBool;
};

}  // namespace sdk
