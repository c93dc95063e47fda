/*
 * Feeds the engine's notifications into the hub from a component under the scene root. OnCreate
 * binds one invoker per recurring event, subscribes to the application and sends ON_AWAKE; the
 * later handlers merely call their invokers. OnStart sends ON_START and sets up a pipeline that
 * watches for readiness. That pipeline is itself driven by the ON_UPDATE sent from here.
 */
#include "sdk/core/runtime/quillox_runtime.h"

#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/kernel/pipeline.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk {
namespace {

namespace Engine = QuilloxEvent::Engine;

// Every one of these events must have been emitted before ON_SDK_READY is sent; their order does
// not matter.
constexpr const char* kSignsOfReadiness[] = {
    QuilloxEvent::Advertisement::ON_SDK_INITIALIZED_EVENT,
    QuilloxEvent::RemoteConfig::FETCHING_COMPLETED,
    QuilloxEvent::InternalAppTracking::APP_TRACKER_INITIALIZED,
    QuilloxEvent::Analytics::ANALYTICS_INITIALIZED,
};

void AnnounceWhenReady()
{
    const auto pipeline = QuilloxSDK::Pipeline::Create();
    for (const char* sign : kSignsOfReadiness) {
        pipeline->AddSuccessCondition([sign] { return QuilloxSDK::IsEventEmitted(sign); });
    }
    // Captures a plain reference, since a shared_ptr held in the pipeline's own callback would be
    // a cycle that keeps it alive forever. Evaluate holds the pipeline while this runs, so
    // unbinding inside is possible.
    pipeline->AddSuccessCallback([&self = *pipeline] {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::ON_SDK_READY);
        // Without this the repeating pipeline would send ON_SDK_READY again in each following
        // frame.
        self.UnbindEvaluationFromEngineUpdate();
    });
    // A pipeline runs once by default, and a first failure would use that up. Repeating, it fails
    // with three of the four signs present and is asked again in the next frame.
    pipeline->SetRunRepeatedly().BindEvaluationToEngineUpdate();
}

}  // namespace

void QuilloxRuntime::Initialize()
{
    engine::SceneRoot().AddChild("QuilloxRuntime").Add<QuilloxRuntime>();
}

// The URL is taken by value because the coroutine may outlive the caller's string.
engine::Routine QuilloxRuntime::GetRequest(std::string url,
                                           engine::RoutineCallback<void(const engine::HttpResponse&)> onComplete)
{
    const engine::WebRequest request = engine::WebRequest::Send({.Url = url});
    co_await engine::Until([&request] { return request.IsDone(); });
    if (onComplete) {
        onComplete(request.Response());
    }
}

void QuilloxRuntime::OnCreate()
{
    // Bound before ON_AWAKE is sent and before any handler is subscribed, because the handlers
    // call the invokers without testing them.
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_UPDATE, _onUpdateEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_LATE_UPDATE, _onLateUpdateEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_APPLICATION_RESUME, _onApplicationResumeEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_APPLICATION_FOCUS_TRUE, _onApplicationFocusTrueEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_APPLICATION_FOCUS_FALSE, _onApplicationFocusFalseEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_APPLICATION_PAUSE_TRUE, _onApplicationPauseTrueEventInvoker);
    QuilloxSDK::BindSDKEventInvoker(Engine::ON_APPLICATION_PAUSE_FALSE, _onApplicationPauseFalseEventInvoker);

    engine::Application& application = engine::Application::Current();
    application.FocusChanged.Add(this, &QuilloxRuntime::OnApplicationFocus);
    application.PauseChanged.Add(this, &QuilloxRuntime::OnApplicationPause);
    application.Quitting.Add(this, &QuilloxRuntime::OnApplicationQuit);

    QuilloxSDK::SendSDKEvent(Engine::ON_AWAKE);
}

void QuilloxRuntime::OnStart()
{
    QuilloxSDK::SendSDKEvent(Engine::ON_START);
    AnnounceWhenReady();
}

void QuilloxRuntime::OnUpdate()
{
    _onUpdateEventInvoker();
}

void QuilloxRuntime::OnLateUpdate()
{
    _onLateUpdateEventInvoker();
}

// One notification carries both directions; the flag picks which of the two events is sent.
void QuilloxRuntime::OnApplicationFocus(bool focused)
{
    (focused ? _onApplicationFocusTrueEventInvoker : _onApplicationFocusFalseEventInvoker)();
}

void QuilloxRuntime::OnApplicationPause(bool paused)
{
    (paused ? _onApplicationPauseTrueEventInvoker : _onApplicationPauseFalseEventInvoker)();
}

void QuilloxRuntime::OnApplicationQuit()
{
    // Sent by name, as it has no invoker of its own.
    QuilloxSDK::SendSDKEvent(Engine::ON_APPLICATION_QUIT);
}

}  // namespace sdk
