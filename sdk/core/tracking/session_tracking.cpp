#include "sdk/core/tracking/session_tracking.h"

#include "engine/core/time.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/stored_counter.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/store/user_session_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

struct SessionState {
    engine::CalendarTime UserLeftAppDT = engine::Time::Calendar();
};

void CountSession()
{
    using SDKConstants::UserDataKeys::UserProperties::USER_SESSION_COUNT;
    UserData::Save(USER_SESSION_COUNT, NextCount(USER_SESSION_COUNT, -1));
}

void OnWentBG()
{
    engine::AppState<SessionState>().UserLeftAppDT = engine::Time::Calendar();
}

void OnCameFG()
{
    const auto away = engine::Time::Calendar() - engine::AppState<SessionState>().UserLeftAppDT;
    if (away > std::chrono::seconds(QuilloxSessionTracking::BG_TIME_FOR_A_NEW_SESSION)) {
        CountSession();
        UserSessionData::SetUserSessionValue(SDKConstants::UserSessionDataKeys::TOTAL_EVENT_COUNT, 0);
        QuilloxSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
    }
}

}  // namespace

void QuilloxSessionTracking::RegisterSessionHandling()
{
    CountSession();
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_WENT_BACKGROUND, &OnWentBG);
    QuilloxSDK::AddListener(QuilloxEvent::BackgroundHandling::APP_CAME_FOREGROUND, &OnCameFG);
}

}  // namespace sdk
