#pragma once

#include <functional>

#include "engine/motion/routine.h"
#include "sdk/core/kernel/listener.h"

namespace sdk {

/// Runs delayed actions and routines for code that has no node of its own. An action whose owner has died is skipped.
class ICoroutineRunner {
public:
    virtual engine::RoutineHandle DoAfterSecondsRealtime(float time, Listener onComplete) = 0;
    /// Scaled time: never over while the time scale is 0.
    virtual engine::RoutineHandle DoAfterSeconds(float time, Listener onComplete) = 0;
    /// Tests the condition once a frame.
    virtual engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, Listener onComplete) = 0;
    virtual engine::RoutineHandle StartCoroutine(engine::Routine enumerator) = 0;
    virtual void StopCoroutine(const engine::RoutineHandle& routine) = 0;

protected:
    ~ICoroutineRunner() = default;
};

/// The same delayed actions, on a host of the caller's choice. They end with it.
class CoroutineUtilities {
public:
    static engine::RoutineHandle DoAfterSecondsRealtime(const engine::Component& host, float time, Listener onComplete);
    static engine::RoutineHandle DoAfterSeconds(const engine::Component& host, float time, Listener onComplete);
    static engine::RoutineHandle DoAfterCondition(const engine::Component& host, std::function<bool()> condition,
                                                  Listener onComplete);
    static void StopCoroutine(const engine::Component& host, const engine::RoutineHandle& routine);
};

/// The runner behind QuilloxSDK::CoroutineRunner.
class QuilloxCoroutineRunner final : public ICoroutineRunner {
public:
    /// Start-up hook.
    static void Init();

    engine::RoutineHandle DoAfterSecondsRealtime(float time, Listener onComplete) override;
    engine::RoutineHandle DoAfterSeconds(float time, Listener onComplete) override;
    engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, Listener onComplete) override;
    engine::RoutineHandle StartCoroutine(engine::Routine enumerator) override;
    void StopCoroutine(const engine::RoutineHandle& routine) override;

private:
    class QuilloxCoroutineRunnerBehaviour;

    engine::Ref<engine::Component> _runnerInstance;
};

}  // namespace sdk
