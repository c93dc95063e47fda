#include "sdk/core/startup.h"

#include "sdk/core/adverts/app_tracking.h"
#include "sdk/core/adverts/roas_goal_tracking.h"
#include "sdk/core/analytics/in_game_analytics_provider.h"
#include "sdk/core/analytics/quillox_analytics.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/platform/consent.h"
#include "sdk/core/platform/location.h"
#include "sdk/core/platform/rating_system.h"
#include "sdk/core/runtime/background_tracking.h"
#include "sdk/core/runtime/coroutine_runner.h"
#include "sdk/core/runtime/quillox_runtime.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tracking/level_tracking.h"
#include "sdk/core/tracking/quality_tracking.h"
#include "sdk/core/tracking/session_tracking.h"

namespace sdk {

std::vector<engine::StartupHook> CoreStartupHooks()
{
    using enum engine::StartupPhase;
    return {
        {SubsystemRegistration, &QuilloxQualityTracking::OnSubSystemRegistration},

        {AfterCodeLoaded, &QuilloxQualityTracking::OnAfterAssembliesLoaded},
        {AfterCodeLoaded, &QuilloxSDK::Init},
        {AfterCodeLoaded, &UserData::Init},
        {AfterCodeLoaded, &QuilloxAnalytics::InitOnAssemblyLoad},
        {AfterCodeLoaded, &InGameAnalyticsProvider::Initialize},
        {AfterCodeLoaded, &QuilloxLevelTracking::InitializeOnStart},
        {AfterCodeLoaded, &QuilloxSessionTracking::RegisterSessionHandling},
        {AfterCodeLoaded, &QuilloxAppTracking::InitGameAnalyticsAdTracking},
        {AfterCodeLoaded, &QuilloxAppTracking::InitImpressionRevenueRelay},
        {AfterCodeLoaded, &QuilloxConsent::Initialize},
        {AfterCodeLoaded, &QuilloxLocation::EarlyBind},

        {BeforeSplashScreen, &QuilloxQualityTracking::OnBeforeSplashScreen},

        {BeforeSceneLoad, &QuilloxQualityTracking::OnBeforeSceneLoad},
        {BeforeSceneLoad, &QuilloxAnalytics::Init},
        {BeforeSceneLoad, &QuilloxCoroutineRunner::Init},
        {BeforeSceneLoad, &QuilloxRuntime::Initialize},
        {BeforeSceneLoad, &QuilloxBackgroundTracking::Initialize},
        {BeforeSceneLoad, &QuilloxAppTracking::Init},
        {BeforeSceneLoad, &QuilloxRoasGoalTracking::Initialize},
        {BeforeSceneLoad, &RatingSystem::RatingSystemInit},

        {AfterSceneLoad, &QuilloxQualityTracking::OnAfterSceneLoad},
        {AfterSceneLoad, &TouchTrackingUtility::Initialize},
        {AfterSceneLoad, &InGameAnalyticsProvider::CheckRegistration},
    };
}

}  // namespace sdk
