#pragma once

#include <functional>
#include <string>

#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/adverts/app_tracking_event.h"

namespace sdk {

/// What the core's trackers need of the attribution wrapper, which binds SDKQuery::Attribution::GET_TRACKER to a
/// function that answers an IAttributionTracker*.
class IAttributionTracker {
public:
    /// The one that is bound. Throws KeyNotFoundError if none is.
    static IAttributionTracker& Current();

    virtual void TrackEvent(const AppTrackingEvent& trackingEvent, const Parameters& additionalCallbacks) = 0;
    virtual void TrackEvent(const std::string& eventName, const Parameters& callbackParams) = 0;
    virtual void TrackRevenue(const QuilloxAdImpressionData& info) = 0;
    /// Answers, now or later, whether the device has a usable advertising id.
    virtual void RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback) = 0;

protected:
    ~IAttributionTracker() = default;
};

}  // namespace sdk
