/*
 * Delays actions by wrapping a wait and a callback in a coroutine. CoroutineUtilities builds these
 * routines for any host, and QuilloxCoroutineRunner forwards to it with a host node of its own.
 * Init creates that node and has to run before the runner's other methods, which dereference it.
 */
#include "sdk/core/runtime/coroutine_runner.h"

#include "engine/scene/node.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/quillox_event.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {
namespace {

// Both parameters are taken by value, so the coroutine's frame owns them. References could dangle
// once the caller has returned and the routine is still waiting.
engine::Routine RunAfter(engine::Wait wait, Listener onComplete)
{
    co_await wait;
    if (onComplete) {
        onComplete();
    }
}

}  // namespace

// Waits in real time, so the time scale does not stretch or stop the delay.
engine::RoutineHandle CoroutineUtilities::DoAfterSecondsRealtime(const engine::Component& host, float time,
                                                                 Listener onComplete)
{
    return engine::StartRoutine(host, RunAfter(engine::RealSeconds(time), std::move(onComplete)));
}

engine::RoutineHandle CoroutineUtilities::DoAfterSeconds(const engine::Component& host, float time, Listener onComplete)
{
    return engine::StartRoutine(host, RunAfter(engine::Seconds(time), std::move(onComplete)));
}

engine::RoutineHandle CoroutineUtilities::DoAfterCondition(const engine::Component& host,
                                                           std::function<bool()> condition, Listener onComplete)
{
    // The condition is likely to look at the action's owner, so it must not outlive it.
    const auto isOver = [condition = std::move(condition), owner = onComplete.OwnerId()] {
        // A default id means the action has no owner, and only the condition counts. If there is
        // an owner and it has died, the first half is true and ends the wait without calling the
        // condition.
        return (owner != engine::ObjectId() && !owner.IsAlive()) || condition();
    };
    return engine::StartRoutine(host, RunAfter(engine::Until(isOver), std::move(onComplete)));
}

void CoroutineUtilities::StopCoroutine(const engine::Component& /*host*/, const engine::RoutineHandle& routine)
{
    // The handle alone is enough to stop a routine, so the host is ignored.
    routine.Stop();
}

/// The host of the runner's routines.
class QuilloxCoroutineRunner::QuilloxCoroutineRunnerBehaviour final : public engine::Component {};

void QuilloxCoroutineRunner::Init()
{
    auto& runner = engine::AppState<QuilloxCoroutineRunner>();
    runner._runnerInstance =
        engine::SceneRoot().AddChild("QuilloxCoroutineRunner").Add<QuilloxCoroutineRunnerBehaviour>();
    // Bound after the host exists, so whoever gets the runner can use it at once. The lambda
    // refers to the instance in the application's state, not to a copy.
    QuilloxSDK::FunctionBinder::Bind(QuilloxSDK::SDKQuery::Coroutines::GET_COROUTINE_RUNNER,
                                     [&runner]() -> ICoroutineRunner* { return &runner; });
    // Sent last, so a listener can already ask for the runner.
    QuilloxSDK::SendSDKEvent(QuilloxEvent::Engine::CoroutineRunner::ON_COROUTINE_RUNNER_READY);
}

engine::RoutineHandle QuilloxCoroutineRunner::DoAfterSecondsRealtime(float time, Listener onComplete)
{
    return CoroutineUtilities::DoAfterSecondsRealtime(*_runnerInstance, time, std::move(onComplete));
}

engine::RoutineHandle QuilloxCoroutineRunner::DoAfterSeconds(float time, Listener onComplete)
{
    return CoroutineUtilities::DoAfterSeconds(*_runnerInstance, time, std::move(onComplete));
}

engine::RoutineHandle QuilloxCoroutineRunner::DoAfterCondition(std::function<bool()> condition, Listener onComplete)
{
    return CoroutineUtilities::DoAfterCondition(*_runnerInstance, std::move(condition), std::move(onComplete));
}

engine::RoutineHandle QuilloxCoroutineRunner::StartCoroutine(engine::Routine enumerator)
{
    // Takes a finished routine as it is, without the wait and callback that RunAfter adds.
    return engine::StartRoutine(*_runnerInstance, std::move(enumerator));
}

void QuilloxCoroutineRunner::StopCoroutine(const engine::RoutineHandle& routine)
{
    CoroutineUtilities::StopCoroutine(*_runnerInstance, routine);
}

}  // namespace sdk
