#pragma once

#include "engine/motion/routine.h"

namespace game {

/// Timed routines, on scaled time. Start one on the component that it should end with:
///
///     StartRoutine(*this, CoroutineManager::RunDelayedCoroutine(1, [this] { Open(); }));
class CoroutineManager {
public:
    using Callback = engine::RoutineCallback<void()>;
    using Condition = engine::RoutineCallback<bool()>;

    /// Runs the action after the wait, also when `stop` has cut that short.
    static engine::Routine RunDelayedCoroutine(float seconds, Callback action, Condition stop = {});
    static engine::Routine RunDelayedInFramesCoroutine(Callback action, int frames);
    /// The frame in which it starts counts.
    static engine::Routine WaitForSecondsCoroutine(float seconds, Condition stop = {});
    static engine::Routine WaitForFramesCoroutine(int frames);
    /// Reports progress from 0 to exactly 1, once a frame or physics step. `stop` skips the rest, but not `completed`.
    static engine::Routine LerpCoroutine(engine::RoutineCallback<void(float)> progress, Callback completed,
                                         Condition stop, float duration, bool perPhysicsStep = false);
};

}  // namespace game
