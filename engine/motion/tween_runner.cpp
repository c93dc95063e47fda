/*
 * Moves the running tweens forward once a frame, each by scaled or unscaled time. A job first uses
 * up its delay, then reads its start, and from there writes an eased value in every step until its
 * passes are spent. Callbacks may end any job on the way, so the running state is tested again
 * after they have been called. Ended jobs are removed only when the whole list has been walked.
 */
#include "engine/motion/tween_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// Thirty frames of a sixtieth make half a second, although their float sum falls just short.
constexpr float kTolerance = 1e-5f;

}  // namespace

void TweenJob::Advance(float deltaTime)
{
    if (!_hasBegun) {
        Delay -= deltaTime;
        if (Delay > kTolerance) {
            return;
        }
        // The part of the frame beyond the delay counts towards the first pass. With a delay of
        // 0.02 and frames of 0.0167, the second frame leaves 0.0133.
        deltaTime = std::max(0.0f, -Delay);
        Begin();
    }
    if (!IsRunning()) {
        return;
    }

    _elapsed += deltaTime;
    Apply();
    CallWhileRunning(OnStep);
    if (IsRunning() && _elapsed + kTolerance >= Duration) {
        EndPass();
    }
}

void TweenJob::Begin()
{
    _hasBegun = true;
    // The start callbacks come before the reading, so a node they move is tweened from its new
    // place.
    CallWhileRunning(OnStart);
    if (Read) {
        From = Read();
    }
}

void TweenJob::Apply() const
{
    if (!Write) {
        return;
    }
    // A duration of 0 counts as finished at once, which also avoids dividing by it.
    const float progress = _elapsed + kTolerance >= Duration ? 1 : _elapsed / Duration;
    const float t = _isReturning ? 1 - progress : progress;
    const float eased = Shape ? Shape->Evaluate(t) : Evaluate(Easing, t);

    Vec4 to = To;
    for (int i = 0; IsAngular && i < to.length(); ++i) {
        // From 350 to 10 the difference is 20, so the value runs up to 370 instead of back through
        // 180.
        to[i] = From[i] + DeltaAngle(From[i], To[i]);
    }
    // At the end the target itself is written, free of rounding.
    Write(eased == 1 ? to : From + (to - From) * eased);
}

void TweenJob::EndPass()
{
    // What is left over starts the next pass, so that a loop keeps its period; but a frame ends at most one pass.
    _elapsed = std::clamp(_elapsed - Duration, 0.0f, std::max(Duration, 0.0f));
    if (PingPongs) {
        _isReturning = !_isReturning;
        // At the far end nothing is counted or called, so there and back make one pass.
        if (_isReturning) {
            return;
        }
    }
    CallWhileRunning(OnLoop);
    if (PassesLeft != Tween::kForever && --PassesLeft <= 0) {
        Complete();
    }
}

void TweenJob::Complete()
{
    if (IsRunning()) {
        // Ended first, so that a completion which calls this again does not run the list twice.
        End();
        for (const Action& action : OnComplete) {
            action();
        }
    }
}

void TweenJob::CallWhileRunning(const Callbacks& actions) const
{
    for (const Action& action : actions) {
        if (IsRunning()) {
            action();
        }
    }
}

TweenRunner::TweenRunner()
{
    Application::Current().Schedule(FrameStage::Tweens, {this, &TweenRunner::Advance});
}

void TweenRunner::Advance()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // The count is fixed beforehand, so tweens started by a callback wait for the next frame. An
    // index stays valid when the list grows.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        TweenJob& job = *_jobs[i];
        const float deltaTime = job.Mode == TimeMode::Scaled ? scaled : unscaled;
        // A job that throws is ended, or it would fail again in every frame, and the others go on.
        if (job.IsRunning() && !job.IsPaused && deltaTime > 0 && !Guarded([&] { job.Advance(deltaTime); })) {
            job.End();
        }
    }
    std::erase_if(_jobs, [](const auto& job) { return !job->IsRunning(); });
}

}  // namespace engine
