/*
 * Starts and stops routines for components, and builds the waits that they await. One runner per
 * application state holds the jobs and is driven from three stages of the frame. Awaiting a
 * routine makes its frame the job's innermost, and awaiting a wait records that wait in the same
 * job, so the runner can resume the deepest frame directly.
 */
#include "engine/motion/routine.h"

#include "engine/motion/routine_runner.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The runner of the routines that components start.
struct SceneRoutines : Object {
    SceneRoutines()
    {
        Application& application = Application::Current();
        application.Schedule(FrameStage::AfterPhysicsStep, {this, [this] { Runner.Resume(ResumePoint::PhysicsStep); }});
        application.Schedule(FrameStage::Routines, {this, [this] { Runner.Resume(ResumePoint::Update); }});
        application.Schedule(FrameStage::EndOfFrame, {this, [this] { Runner.Resume(ResumePoint::EndOfFrame); }});
    }

    RoutineRunner Runner;
};

}  // namespace

Routine::~Routine()
{
    // The final suspend keeps a finished frame in existence, so it has to be destroyed here. A
    // moved-from routine holds null.
    if (_frame) {
        _frame.destroy();
    }
}

bool Routine::await_suspend(Frame parent)
{
    RoutineJob* job = parent.promise().Job;
    _frame.promise().Job = job;
    _frame.promise().Parent = parent;
    job->Innermost = _frame;
    _frame.resume();
    // A child that ends without waiting gives the job back to its parent, and the false result
    // lets the parent go on at once. Otherwise the parent stays suspended until RoutineJob::Resume
    // sees the child end.
    if (_frame.done()) {
        job->Innermost = parent;
    }
    return !_frame.done();
}

void Routine::await_resume() const
{
    // Rethrows inside the awaiting routine, which can catch what its child threw.
    if (_frame.promise().Failure) {
        std::rethrow_exception(_frame.promise().Failure);
    }
}

bool Wait::await_ready() const
{
    return (_kind == Kind::Frames && _amount <= 0) || (_kind == Kind::Condition && _condition());
}

void Wait::await_suspend(Routine::Frame frame)
{
    frame.promise().Job->Await(*this);
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::ScaledSeconds, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait Until(RoutineCallback<bool()> condition)
{
    return Wait(std::move(condition));
}

Wait NextPhysicsStep()
{
    return {Wait::Kind::PhysicsStep, 0};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

void RoutineHandle::Stop() const
{
    if (_job) {
        _job->Stop();
    }
}

bool RoutineHandle::IsRunning() const
{
    return _job && _job->IsRunning();
}

RoutineHandle StartRoutine(const Component& owner, Routine routine)
{
    if (!owner.IsAlive() || !owner.Node().IsActive()) {
        return {};
    }
    return AppState<SceneRoutines>().Runner.Start(std::move(routine), &owner);
}

void StopAllRoutines(const Component& owner)
{
    AppState<SceneRoutines>().Runner.StopAll(owner);
}

}  // namespace engine
