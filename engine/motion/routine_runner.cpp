/*
 * Keeps each started routine as a job and moves it on when its wait is over. A suspending routine
 * leaves its wait in the job through Await; at each resume point the runner asks IsDue and then
 * resumes the innermost frame. Stopping only marks a job, and the end of a Resume pass removes it.
 */
#include "engine/motion/routine_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Thirty frames of a sixtieth make half a second, although their float sum falls just short.
constexpr double kTolerance = 1e-5;

}  // namespace

RoutineJob::RoutineJob(Routine routine, Routine::Frame frame, const Component* owner)
    : Innermost(frame), _routine(std::move(routine))
{
    // Must precede the first resume, because awaiting anything reaches the job through the
    // promise.
    frame.promise().Job = this;
    if (owner != nullptr) {
        _owner = owner;
        _activationSerial = owner->Node().ActivationSerial();
    }
}

bool RoutineJob::IsRunning() const
{
    // An empty optional means that there never was an owner, while an empty Ref inside it means
    // that the owner has died.
    return IsAlive() && (!_owner || (*_owner && (*_owner)->Node().ActivationSerial() == _activationSerial));
}

void RoutineJob::Await(Wait& wait)
{
    _waitKind = wait._kind;
    _waitFrame = Time::FrameCount();
    _condition = std::move(wait._condition);
    switch (_waitKind) {
        case Wait::Kind::ScaledSeconds: _waitEnd = Time::Now() + wait._amount; break;
        case Wait::Kind::RealSeconds: _waitEnd = Time::UnscaledNow() + wait._amount; break;
        // Three frames awaited in frame 10 end at 13.
        default: _waitEnd = static_cast<double>(_waitFrame) + wait._amount; break;
    }
}

bool RoutineJob::IsDue(ResumePoint point) const
{
    // A wait begun during this frame's update is not over in the same frame, even if it is for
    // zero seconds.
    const bool isLaterUpdate = point == ResumePoint::Update && Time::FrameCount() > _waitFrame;
    switch (_waitKind) {
        case Wait::Kind::Frames: return isLaterUpdate && static_cast<double>(Time::FrameCount()) >= _waitEnd;
        case Wait::Kind::ScaledSeconds: return isLaterUpdate && Time::Now() + kTolerance >= _waitEnd;
        case Wait::Kind::RealSeconds: return isLaterUpdate && Time::UnscaledNow() + kTolerance >= _waitEnd;
        case Wait::Kind::Condition: return isLaterUpdate && _condition();
        case Wait::Kind::PhysicsStep: return point == ResumePoint::PhysicsStep;
        case Wait::Kind::EndOfFrame: return point == ResumePoint::EndOfFrame;
    }
    return false;
}

void RoutineJob::Resume()
{
    Innermost.resume();
    // Resuming a parent may make a new child the innermost, so the loop reads Innermost afresh. A
    // job stopped meanwhile does not go on to its parent.
    while (Innermost.done() && Innermost.promise().Parent && IsRunning()) {
        Innermost = Innermost.promise().Parent;
        Innermost.resume();
    }
    if (Innermost.done()) {
        Stop();
        if (Innermost.promise().Failure) {
            std::rethrow_exception(Innermost.promise().Failure);
        }
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner)
{
    // Read before the move, which empties the routine.
    const Routine::Frame frame = routine._frame;
    RoutineJob& job = *_jobs.emplace_back(std::make_unique<RoutineJob>(std::move(routine), frame, owner));
    Guarded([&] { job.Resume(); });
    return RoutineHandle(job);
}

void RoutineRunner::StopAll(const Component& owner)
{
    for (const auto& job : _jobs) {
        if (job->BelongsTo(owner)) {
            job->Stop();
        }
    }
}

void RoutineRunner::Resume(ResumePoint point)
{
    // Routines may start others during the pass. The count taken up front leaves those for a later
    // pass, and indexing survives growth of the vector; the jobs themselves stay put behind their
    // pointers.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        RoutineJob& job = *_jobs[i];
        const bool succeeded = Guarded([&] {
            if (job.IsRunning() && job.IsDue(point)) {
                job.Resume();
            }
        });
        // Resume stops a job whose routine throws, but a condition that throws inside IsDue leaves
        // it running until this line.
        if (!succeeded) {
            job.Stop();
        }
    }
    // Frames are freed only here, where none of them is executing.
    std::erase_if(_jobs, [](const auto& job) { return !job->IsRunning(); });
}

}  // namespace engine
