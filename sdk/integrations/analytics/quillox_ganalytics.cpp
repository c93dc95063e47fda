#include "sdk/integrations/analytics/quillox_ganalytics.h"

#include "engine/core/log.h"
#include "sdk/core/vocabulary/payloads.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/shared/routed_events.h"
#include "services/game_analytics.h"

namespace sdk {

using services::GameAnalytics;

void QuilloxGAnalytics::Initialize()
{
    GameAnalytics& client = GameAnalytics::Current();
    client.Initialize();
    client.SetSubmissionEnabled(true);
    client.FollowAdImpressions();
    ListenToRoutedEvents(SDKConstants::AnalyticPlatforms::GAME_ANALYTICS, &OnRoutedEvent);
}

void QuilloxGAnalytics::SendEvent(const std::string& name, Parameters& parameters)
{
    AddEventContext(name, parameters);
    services::Fields fields;
    for (const auto& [key, value] : parameters) {
        if (value.IsNull()) {
            engine::Log::Error("[QuilloxGAnalytics] Value for parameter \"{}\"is NULL!", key);
            fields.emplace_back(key, std::monostate());
        } else {
            fields.emplace_back(key, AsNumberField(value).value_or(value.ToText()));
        }
    }
    GameAnalytics::Current().SendDesignEvent(name, fields);
}

void QuilloxGAnalytics::SendEvent(const std::string& name)
{
    GameAnalytics::Current().SendDesignEvent(name, {});
}

void QuilloxGAnalytics::OnRoutedEvent(const Value& pair)
{
    const auto* event = pair.TryAs<AnalyticEvent>();
    if (event == nullptr) {
        engine::Log::Error("[QuilloxGAnalytics] NULL event received!");
        return;
    }
    try {
        SendEvent(event->Name, event->Data);
    } catch (const std::exception& failure) {
        engine::Log::Error("[{0}] Exception Occured While Sending the Event: {1} \n{2}", "QuilloxGAnalytics",
                           event->Name, failure.what());
    }
}

}  // namespace sdk
