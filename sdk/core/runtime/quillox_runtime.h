#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/motion/routine.h"
#include "engine/platform/web_request.h"
#include "engine/scene/component.h"

namespace sdk {

/// The bridge that turns the engine's notifications into hub events, and announces when the SDK is ready.
class QuilloxRuntime final : public engine::Component {
public:
    /// Start-up hook.
    static void Initialize();

    /// Sends a GET request and calls back with what came of it, success or not.
    static engine::Routine GetRequest(std::string url,
                                      engine::RoutineCallback<void(const engine::HttpResponse&)> onComplete);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    engine::Action _onUpdateEventInvoker;
    engine::Action _onLateUpdateEventInvoker;
    /// Bound like the others, although the engine has no notification for it.
    engine::Action _onApplicationResumeEventInvoker;
    engine::Action _onApplicationFocusTrueEventInvoker;
    engine::Action _onApplicationFocusFalseEventInvoker;
    engine::Action _onApplicationPauseTrueEventInvoker;
    engine::Action _onApplicationPauseFalseEventInvoker;
};

}  // namespace sdk
