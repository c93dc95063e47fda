#pragma once

#include <vector>

#include "sdk/core/adverts/attribution_tracker.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {

/// Takes the place of the integrations that the trackers talk to: keeps attribution events, and applies user
/// properties at once.
class FakeAttribution final : public IAttributionTracker {
public:
    /// An event with all its callback parameters in one place.
    struct Tracked {
        AppTrackingEvent Event;
        Parameters Callbacks;
    };

    FakeAttribution()
    {
        using namespace QuilloxSDK;
        FunctionBinder::Bind(SDKQuery::Attribution::GET_TRACKER, [this]() -> IAttributionTracker* { return this; });
        FunctionBinder::Bind(
            SDKQuery::Analytics::UPDATE_USER_PROPERTY, [](const std::string& name, const Value& value) {
                SendSDKEvent(QuilloxEvent::InternalAnalytics::USER_PROPERTY_UPDATED, UserProperty{name, value});
            });
    }

    void TrackEvent(const AppTrackingEvent& trackingEvent, const Parameters& additionalCallbacks) override
    {
        Tracked& tracked = Events.emplace_back(trackingEvent, additionalCallbacks);
        const std::vector<std::string>& flat = trackingEvent.CallbackList();
        for (std::size_t i = 0; i < flat.size(); i += 2) {
            tracked.Callbacks.Add(flat[i], flat[i + 1]);
        }
    }

    void TrackEvent(const std::string& eventName, const Parameters& callbackParams) override
    {
        TrackEvent(AppTrackingEvent(eventName), callbackParams);
    }

    void TrackRevenue(const QuilloxAdImpressionData& info) override { Impressions.push_back(info); }
    void RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback) override { onCallback(true); }

    /// The tokens of the events so far, each followed by a blank.
    std::string Tokens() const
    {
        std::string tokens;
        for (const Tracked& tracked : Events) {
            tokens += tracked.Event.EventToken() + ' ';
        }
        return tokens;
    }

    std::vector<Tracked> Events;
    std::vector<QuilloxAdImpressionData> Impressions;
};

}  // namespace sdk
