/*
 * Passes on pause notifications only when the paused state really changes. Both handlers share one
 * flag, so the calls true, true, false give one background and one foreground event.
 */
#include "sdk/core/runtime/background_tracking.h"

#include <utility>

#include "sdk/core/quillox_sdk.h"

namespace sdk {
namespace {

struct BackgroundState {
    bool Paused = false;
};

void OnPauseTrue()
{
    if (!std::exchange(engine::AppState<BackgroundState>().Paused, true)) {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::BackgroundHandling::APP_WENT_BACKGROUND);
        QuilloxSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
    }
}

void OnPauseFalse()
{
    // The flag starts as false, so an unpause that comes before any pause announces nothing.
    if (std::exchange(engine::AppState<BackgroundState>().Paused, false)) {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::BackgroundHandling::APP_CAME_FOREGROUND);
        QuilloxSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
    }
}

}  // namespace

void QuilloxBackgroundTracking::Initialize()
{
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_APPLICATION_PAUSE_TRUE, &OnPauseTrue);
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_APPLICATION_PAUSE_FALSE, &OnPauseFalse);
}

}  // namespace sdk
