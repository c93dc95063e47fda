#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace engine {

/// The moments of a frame at which routines are resumed; each wait ends at one of them.
enum class ResumePoint { Update, PhysicsStep, EndOfFrame };

/// A started routine, with the routines it is awaiting and what the innermost of them waits for.
struct RoutineJob : Object {
    /// Takes the routine and its coroutine over. An owner, if given, ends it by dying or leaving the active tree.
    RoutineJob(Routine routine, Routine::Frame frame, const Component* owner);

    /// Neither ended nor stopped, and its owner's node has been active all along.
    bool IsRunning() const;
    bool BelongsTo(const Component& owner) const { return _owner && _owner->Id() == owner.Id(); }
    void Stop() { MarkDead(); }

    /// Notes what the innermost routine waits for, and whether that is over at a point of the frame.
    void Await(Wait& wait);
    bool IsDue(ResumePoint point) const;
    /// Runs to the next wait, or to the end.
    void Resume();

    /// The routine that is waiting now: the started one, or one that it is awaiting.
    Routine::Frame Innermost;

private:
    Routine _routine;
    std::optional<Ref<const Component>> _owner;
    std::uint32_t _activationSerial = 0;

    Wait::Kind _waitKind = Wait::Kind::Frames;
    long _waitFrame = 0;
    double _waitEnd = 0;
    RoutineCallback<bool()> _condition;
};

/// Resumes routines in the order they were started. The application has one; whatever stands outside the scene and
/// must go on while it is paused, as a scripted player does, drives one of its own.
class RoutineRunner {
public:
    /// Without an owner the routine lasts until it ends or the runner does.
    RoutineHandle Start(Routine routine, const Component* owner = nullptr);
    void StopAll(const Component& owner);
    void Resume(ResumePoint point);

private:
    std::vector<std::unique_ptr<RoutineJob>> _jobs;
};

}  // namespace engine
