/*
 * Measures how long the start-up takes, phase by phase, and how long remote configuration takes to
 * arrive. The start-up hooks each store the present moment in GlobalData under a key of their own,
 * and the events for readiness and first touch later read those moments back and send the
 * differences. The hooks have to run in the order of the phases, and before the readiness event,
 * for the durations to make sense.
 */
#include "sdk/core/tracking/quality_tracking.h"

#include "engine/core/time.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/store/global_data.h"
#include "sdk/core/tracking/seconds_between.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace Keys = SDKConstants::GlobalDataKeys::QuilloxQualityTracking;

engine::CalendarTime NoteMoment(const char* key)
{
    // The clock is read once, so the caller works with the very moment that was stored.
    const engine::CalendarTime now = engine::Time::Calendar();
    GlobalData::Set(key, now);
    return now;
}

engine::CalendarTime MomentOf(const char* key)
{
    return GlobalData::Get(key)->GetData<engine::CalendarTime>();
}

/// The names under which the time to a goal is reported: from the loaded scene, and from the start.
struct GoalNames {
    const char* FromScene;
    const char* FromStart;
};
constexpr GoalNames kInteractable{"m_duration_SceneLoadToInteractable", "m_duration_AppOpenToInteractable"};
constexpr GoalNames kTouch{"m_duration_SceneLoadToTouch", "m_duration_AppOpenToTouch"};

/// The length of each phase, and the time from start-up to a goal that was reached at this moment.
Parameters DurationsUntil(const GoalNames& goal, engine::CalendarTime reached)
{
    const engine::CalendarTime registration = MomentOf(Keys::SUBSYSTEM_REGISTRATION_DATE_TIME);
    const engine::CalendarTime codeLoaded = MomentOf(Keys::ASSEMBLY_LOAD_DATE_TIME);
    const engine::CalendarTime splash = MomentOf(Keys::BEFORE_SPLASH_SCREEN_DATE_TIME);
    const engine::CalendarTime sceneLoading = MomentOf(Keys::BEFORE_SCENE_LOAD_DATE_TIME);
    const engine::CalendarTime sceneLoaded = MomentOf(Keys::AFTER_SCENE_LOAD_DATE_TIME);
    // The phases join end to end. With moments at 0, 0.4, 0.5, 1.5 and 3 seconds and a goal at 5,
    // they last 0.4, 0.1, 1 and 1.5, then 2 from the loaded scene, which together make the 5 from
    // the start.
    return {
        {"m_duration_AssemblyLoad", SecondsBetween(registration, codeLoaded)},
        {"m_duration_AssemblyToSplash", SecondsBetween(codeLoaded, splash)},
        {"m_duration_SplashToSceneLoadStart", SecondsBetween(splash, sceneLoading)},
        {"m_duration_FirstSceneLoad", SecondsBetween(sceneLoading, sceneLoaded)},
        {goal.FromScene, SecondsBetween(sceneLoaded, reached)},
        {goal.FromStart, SecondsBetween(registration, reached)},
    };
}

void OnFetchingStarted()
{
    NoteMoment(Keys::RC_FETCHING_START_DATE_TIME);
}

void OnFetchingCompleted(bool successful)
{
    // Taken before anything else, so that the lookups and the event below do not lengthen the
    // duration.
    const engine::CalendarTime completed = NoteMoment(Keys::RC_FETCHING_COMPLETE_DATE_TIME);
    const double duration = SecondsBetween(MomentOf(Keys::RC_FETCHING_START_DATE_TIME), completed);
    // Stored for a failed fetch too, whereas the event is sent for a successful one alone.
    GlobalData::Set(Keys::RC_FETCHING_DURATION, duration);
    if (successful) {
        QuilloxSDK::SendAnalyticEvent("RC_ResponseTime", {{"rsp_time", duration}});
    }
}

void OnFirstTouch(int /*touchCount*/)
{
    // Removes itself, so the touches that follow are not reported as the first.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    QuilloxSDK::SendAnalyticEvent("FirstUserInteraction",
                                  DurationsUntil(kTouch, NoteMoment(Keys::USER_FIRST_TOUCH_TIME)));
}

void OnReadyToInteract()
{
    // Listens from here on, so a touch made before the application was ready does not count as the
    // first interaction.
    TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
    // This moment goes into the event but is not stored, unlike that of the touch.
    QuilloxSDK::SendAnalyticEvent("AppIsReadyToInteract", DurationsUntil(kInteractable, engine::Time::Calendar()));
}

}  // namespace

void QuilloxQualityTracking::OnSubSystemRegistration()
{
    // The zero point: the time from start-up to either goal is counted from here.
    NoteMoment(Keys::SUBSYSTEM_REGISTRATION_DATE_TIME);
}

void QuilloxQualityTracking::OnAfterAssembliesLoaded()
{
    NoteMoment(Keys::ASSEMBLY_LOAD_DATE_TIME);
    // First in line, so that the work of the other listeners is not timed.
    QuilloxSDK::AddListener(QuilloxEvent::RemoteConfig::FETCHING_STARTED, &OnFetchingStarted, {.Order = 0});
    QuilloxSDK::AddListener(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED, &OnFetchingCompleted, {.Order = 0});
    // Readiness is what starts the wait for a touch, so without this event neither report is sent.
    QuilloxSDK::AddListener(QuilloxEvent::QualityTracking::APP_READY_TO_INTERACT, &OnReadyToInteract, {.Order = 0});
}

void QuilloxQualityTracking::OnBeforeSplashScreen()
{
    // Closes the stretch since the code was loaded and opens the one up to the loading of the
    // scene.
    NoteMoment(Keys::BEFORE_SPLASH_SCREEN_DATE_TIME);
}

void QuilloxQualityTracking::OnBeforeSceneLoad()
{
    NoteMoment(Keys::BEFORE_SCENE_LOAD_DATE_TIME);
}

void QuilloxQualityTracking::OnAfterSceneLoad()
{
    // Both goals are also measured from this moment, so it has to be stored before readiness is
    // announced.
    NoteMoment(Keys::AFTER_SCENE_LOAD_DATE_TIME);
}

}  // namespace sdk
