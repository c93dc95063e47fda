/*
 * Implements the operations on a tween's handle, most of which change fields of the job behind it.
 * The job does nothing with them at once: the runner reads them when it next advances it, so
 * settings can be chained after the tween has been created. A handle whose job is gone passes
 * through unchanged, which lets chains and late calls go without checks.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

/// Changes the job if it is still there, and answers the handle for chaining.
template <class Change>
Tween Amend(const Tween& tween, const Ref<TweenJob>& job, Change&& change)
{
    if (job) {
        change(*job);
    }
    return tween;
}

Tween AddCallback(const Tween& tween, const Ref<TweenJob>& job, TweenJob::Callbacks TweenJob::*list, Action action)
{
    // Empty actions are dropped here, because the job calls the entries of its lists without
    // testing them.
    if (job && action) {
        ((*job).*list).push_back(std::move(action));
    }
    return tween;
}

}  // namespace

Tween Tween::Eased(Ease ease) const
{
    return Amend(*this, _job, [&](TweenJob& job) { job.Easing = ease; });
}

Tween Tween::Eased(Curve curve) const
{
    // A curve takes precedence over an ease, in whichever order the two are set.
    return Amend(*this, _job, [&](TweenJob& job) { job.Shape = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const
{
    // Has an effect only until the tween begins, since the delay is not looked at after that.
    return Amend(*this, _job, [&](TweenJob& job) { job.Delay = std::max(0.0f, seconds); });
}

Tween Tween::On(TimeMode mode) const
{
    return Amend(*this, _job, [&](TweenJob& job) { job.Mode = mode; });
}

Tween Tween::Loop(int times) const
{
    // Exactly kForever is left uncounted. Other counts go down at the end of a pass, so 0 plays
    // once, just as 1 does.
    return Amend(*this, _job, [&](TweenJob& job) { job.PassesLeft = times; });
}

Tween Tween::PingPong(int times) const
{
    return Amend(Loop(times), _job, [](TweenJob& job) { job.PingPongs = true; });
}

Tween Tween::OwnedBy(const Object& owner) const
{
    // Keeps one id, so a second call replaces the object named by the first.
    return Amend(*this, _job, [&](TweenJob& job) { job.SecondOwner = owner.Id(); });
}

Tween Tween::OnStart(Action action) const
{
    return AddCallback(*this, _job, &TweenJob::OnStart, std::move(action));
}

Tween Tween::OnStep(Action action) const
{
    return AddCallback(*this, _job, &TweenJob::OnStep, std::move(action));
}

Tween Tween::OnLoop(Action action) const
{
    return AddCallback(*this, _job, &TweenJob::OnLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const
{
    return AddCallback(*this, _job, &TweenJob::OnComplete, std::move(action));
}

void Tween::Retarget(Vec3 to) const
{
    // The start value and the elapsed time stay, so the value moves at once: a linear tween from 0
    // to 10 that stands at 5 goes on from 10 when its end becomes 20. The fourth number, a
    // colour's alpha, is kept.
    Amend(*this, _job, [&](TweenJob& job) { job.To = Vec4(to, job.To.w); });
}

void Tween::SetDuration(float seconds) const
{
    // Progress is worked out again from the time already elapsed. Half a second into one second is
    // 0.5, but only 0.25 once the duration is 2.
    Amend(*this, _job, [&](TweenJob& job) { job.Duration = seconds; });
}

void Tween::Pause() const
{
    Amend(*this, _job, [](TweenJob& job) { job.IsPaused = true; });
}

void Tween::Resume() const
{
    Amend(*this, _job, [](TweenJob& job) { job.IsPaused = false; });
}

void Tween::Cancel() const
{
    Amend(*this, _job, [](TweenJob& job) { job.End(); });
}

void Tween::CancelWithCompletion() const
{
    Amend(*this, _job, [](TweenJob& job) { job.Complete(); });
}

bool Tween::IsActive() const
{
    return _job && _job->IsRunning();
}

void Tween::CancelAll(const Node& node)
{
    for (const auto& job : AppState<TweenRunner>().Jobs()) {
        // Only the first owner counts, not one given by OwnedBy. Ended jobs stay in the list until
        // the runner clears it, so this may be called from a tween's callback.
        if (job->Owner == node.Id()) {
            job->End();
        }
    }
}

bool Tween::IsTweening(const Node& node)
{
    return std::ranges::any_of(AppState<TweenRunner>().Jobs(),
                               [&](const auto& job) { return job->Owner == node.Id() && job->IsRunning(); });
}

}  // namespace engine
