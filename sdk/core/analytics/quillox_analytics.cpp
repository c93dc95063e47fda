/*
 * Routes analytic events from the hub to the back-ends. A request that arrives is given the game's
 * progress parameters if its options ask for them, then numbered, then sent on to all platforms or
 * to the selected ones. A second handler saves user properties when their update is reported. Both
 * are attached by Init, and requests sent before that are not routed, because adding a listener
 * does not replay earlier sends.
 */
#include "sdk/core/analytics/quillox_analytics.h"

#include "sdk/core/analytics/in_game_analytics_provider.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/store/user_session_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace InternalAnalytics = QuilloxEvent::InternalAnalytics;
using Platforms = std::vector<std::string>;

void AddSequenceNumbers(Parameters& parameters)
{
    using SDKConstants::UserDataKeys::UserProperties::USER_SESSION_COUNT;
    using SDKConstants::UserSessionDataKeys::TOTAL_EVENT_COUNT;

    // The count is read before it is raised: with nothing stored the first event gets sequence_id
    // 0 and leaves 1 for the next.
    const int sequence = UserSessionData::GetUserSessionValue(TOTAL_EVENT_COUNT, 0).As<int>();
    parameters.Add("session_num", UserData::LoadOrDefault(USER_SESSION_COUNT, 0));
    parameters.Add("sequence_id", sequence);
    UserSessionData::SetUserSessionValue(TOTAL_EVENT_COUNT, sequence + 1);
}

void OnEventOccured(const EventRequest& request)
{
    const Platforms all{"All"};
    AnalyticEvent event{request.Name, request.Data};
    if (EventOptions::AsksForGameProgress(request.Options)) {
        DictionaryUtilities::AddRange(event.Data, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                      DictionaryUtilities::ConflictMode::SKIP);
    }
    const Value* selection = request.Options.Find(EventOptions::SELECTED_PLATFORMS);
    const Platforms& platforms = selection != nullptr ? selection->As<Platforms>() : all;

    AddSequenceNumbers(event.Data);

    // The hub catches and logs this, so it ends the delivery but does not reach whoever sent the
    // event.
    if (selection != nullptr && selection->IsNull()) {
        throw NullReferenceError("The selected platforms of " + request.Name + " are null");
    }
    // Numbering has to be finished before this move. One value serves all the sends below, so an
    // event for two platforms carries the same sequence_id to both.
    const Value routed = std::move(event);
    // Selecting exactly "All" takes the same route as having no selection. A list of two names
    // sends two events, each name appended to the prefix, and an empty list sends none.
    if (platforms == all) {
        QuilloxSDK::SendSDKEvent(InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS, routed);
        return;
    }
    for (const std::string& platform : platforms) {
        QuilloxSDK::SendSDKEvent(InternalAnalytics::EVENT_OCCURED_FOR_PLATFORM + platform, routed);
    }
}

void UserPropertyUpdateCallback(const UserProperty& property)
{
    UserData::Save(property.Name, property.Value);
}

}  // namespace

void QuilloxAnalytics::InitOnAssemblyLoad()
{
    QuilloxSDK::AddListener(QuilloxEvent::ThirdParties::Firebase::ANALYTICS_INITIALIZED,
                            [] { QuilloxSDK::SendSDKEvent(QuilloxEvent::Analytics::ANALYTICS_INITIALIZED); });
}

void QuilloxAnalytics::Init()
{
    QuilloxSDK::AddListener(InternalAnalytics::USER_PROPERTY_UPDATED, &UserPropertyUpdateCallback);
    QuilloxSDK::AddListener(InternalAnalytics::EVENT_OCCURED, &OnEventOccured);
}

}  // namespace sdk
