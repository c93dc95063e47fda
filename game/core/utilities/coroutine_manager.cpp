/*
 * Builds delays and interpolations out of coroutines that suspend until a later frame or physics
 * step. Stop conditions are polled between those steps, so a stop takes effect at the next check
 * and not at once.
 */
#include "game/core/utilities/coroutine_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {

using engine::Routine;
using engine::Time;

Routine CoroutineManager::RunDelayedCoroutine(float seconds, Callback action, Condition stop)
{
    co_await WaitForSecondsCoroutine(seconds, stop);
    action();
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Callback action, int frames)
{
    co_await engine::Frames(frames);
    action();
}

Routine CoroutineManager::WaitForSecondsCoroutine(float seconds, Condition stop)
{
    float elapsed = 0;
    // The starting frame's delta is added before the first wait. Even zero seconds takes one
    // frame, unless the stop condition already holds.
    do {
        elapsed += Time::Delta();
        if (stop && stop()) {
            co_return;
        }
        co_await engine::NextFrame();
    } while (elapsed < seconds);
}

Routine CoroutineManager::WaitForFramesCoroutine(int frames)
{
    co_await engine::Frames(frames);
}

Routine CoroutineManager::LerpCoroutine(engine::RoutineCallback<void(float)> progress, Callback completed,
                                        Condition stop, float duration, bool perPhysicsStep)
{
    if (!progress) {
        engine::Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // A duration of zero or less starts at the end, which skips the loop and its division.
    float fraction = duration > 0 ? 0 : 1;
    while (fraction < 1 && !(stop && stop())) {
        progress(fraction);
        fraction += Time::Delta() / duration;
        if (perPhysicsStep) {
            co_await engine::NextPhysicsStep();
        } else {
            co_await engine::NextFrame();
        }
    }
    // The fraction usually overshoots: steps of 0.3 over 0.5 seconds report 0 and 0.6, then reach
    // 1.2, which is reported as 1.
    if (fraction >= 1) {
        progress(1);
    }
    if (completed) {
        completed();
    }
}

}  // namespace game
