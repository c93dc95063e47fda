/*
 * Follows a level from its begin event to its end event and reports its start, first touch,
 * durations and frame rate. The listeners share one LevelState per application: beginning a level
 * resets its times, the background events add up the time away, and the end reads them all. Level
 * goals run beside this, driven by the published level number and not by the end of a level.
 */
#include "sdk/core/tracking/level_tracking.h"

#include <cmath>

#include "engine/core/time.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/store/global_data.h"
#include "sdk/core/tracking/fps_tracker.h"
#include "sdk/core/tracking/goal_queue.h"
#include "sdk/core/tracking/seconds_between.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace LevelTracking = QuilloxEvent::LevelTracking;

struct LevelState {
    GoalQueue<int> RemainingGoals;
    engine::CalendarTime LevelBegin = engine::Time::Calendar();
    // Initialised from LevelBegin, so it must stay declared after it.
    engine::CalendarTime BackgroundTimerBegin = LevelBegin;
    double LevelFirstTouchDuration = 0;
    double TimeSpentInBackground = 0;
    FPSTracker FpsTracker;

    double SecondsPlayed() const
    {
        // A level begun 100 seconds ago with 30 of them in the background has been played for 70.
        return SecondsBetween(LevelBegin, engine::Time::Calendar()) - TimeSpentInBackground;
    }
};

LevelState& State()
{
    return engine::AppState<LevelState>();
}

void Report(const char* eventName, Parameters parameters = {})
{
    QuilloxSDK::SendAnalyticEvent(eventName, std::move(parameters), EventOptions::WithGameProgress());
}

/// One goal at a time is enough: the level number is published again with every event that carries it.
void HandleUserLevel(GlobalData::GlobalDataObject& levelIndex)
{
    GoalQueue<int>& goals = State().RemainingGoals;
    // The check for an empty queue must come first, since NextThreshold reads the front. With
    // goals at 3 and 5, a jump to level 6 sends the first now and the second at the next
    // publication.
    if (!goals.IsEmpty() && levelIndex.GetData<int>() >= goals.NextThreshold()) {
        goals.SendNext();
    }
}

void Initialize()
{
    // Removes itself, so the goals are set up at the first level of the run and not again.
    QuilloxSDK::RemoveListener(LevelTracking::BEGIN_TRACKING, &Initialize);
    constexpr auto kGoals = SDKConfig::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS;
    if (SDKConfig::GetSpecialFormattedConfigSafe(kGoals).empty()) {
        return;
    }
    const auto levelIndex = GlobalData::Get(SDKConstants::GlobalDataKeys::LevelTracking::LEVEL_INDEX);
    // The queue leaves out thresholds at or below the present level, so goals passed in an earlier
    // run are not sent again.
    State().RemainingGoals = GoalQueue<int>(kGoals, levelIndex->GetData<int>());
    levelIndex->SetListener(&HandleUserLevel);
}

void OnFirstTouch(int /*touchCount*/)
{
    // Leaves after one touch; OnLevelBegin adds it again for the next level.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    State().LevelFirstTouchDuration = State().SecondsPlayed();
    Report("SDK_LevelFirstTouch");
    QuilloxSDK::SendSDKEvent(LevelTracking::FIRST_TOUCH);
}

void OnLevelBegin()
{
    LevelState& level = State();
    level.FpsTracker.StartFPSTracking();
    Report("SDK_LevelStart");
    level.LevelBegin = engine::Time::Calendar();
    level.BackgroundTimerBegin = level.LevelBegin;
    level.LevelFirstTouchDuration = 0;
    level.TimeSpentInBackground = 0;
    // A level that ended untouched is still waiting, and one touch must not be reported twice.
    TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
    TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
}

void OnLevelEnd()
{
    LevelState& level = State();
    // Stopped before the report below, so that the interval it gives ends with the level.
    level.FpsTracker.FinishFPSTracking();
    // Read once, so that the durations share one end. Each is rounded by itself: 60.4 played with
    // a touch at 2.6 gives 60, 3 and 58, which need not add up.
    const double played = level.SecondsPlayed();
    const Parameters durations{
        {"m_LevelDurationInSeconds", std::nearbyint(played)},
        {"m_LevelFirstTouchDelayInSeconds", std::nearbyint(level.LevelFirstTouchDuration)},
        {"m_LevelDurationFromFirstTouch", std::nearbyint(played - level.LevelFirstTouchDuration)},
    };
    Report("SDK_LevelComplete", durations);
    Report("SDK_Health_FPS", level.FpsTracker.ToParameters());
}

void StartBackgroundTimer()
{
    State().BackgroundTimerBegin = engine::Time::Calendar();
    // The tracker is not stopped here. During a level it has no end time, so the interval reported
    // runs up to now.
    Report("SDK_Health_FPS_BG", State().FpsTracker.ToParameters());
}

void EndBackgroundTimer()
{
    LevelState& level = State();
    // Adds to the earlier absences of the same level. Since OnLevelBegin moves the timer's begin
    // as well, time away before the level is not subtracted from it.
    level.TimeSpentInBackground += SecondsBetween(level.BackgroundTimerBegin, engine::Time::Calendar());
}

}  // namespace

void QuilloxLevelTracking::InitializeOnStart()
{
    // Behind InGameAnalyticsProvider, which publishes the level number that the goals are measured from.
    QuilloxSDK::AddListener(LevelTracking::BEGIN_TRACKING, &Initialize, {.Order = 1});
    QuilloxSDK::AddListener(LevelTracking::BEGIN_TRACKING, &OnLevelBegin);
    QuilloxSDK::AddListener(LevelTracking::END_TRACKING, &OnLevelEnd);
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_WENT_BACKGROUND, &StartBackgroundTimer);
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_CAME_FOREGROUND, &EndBackgroundTimer);
}

}  // namespace sdk
