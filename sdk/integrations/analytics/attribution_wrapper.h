#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "sdk/core/adverts/attribution_tracker.h"

namespace sdk {

/// The wrapper over the attribution service.
class QuilloxAdjust final : public IAttributionTracker, public engine::Object {
public:
    static QuilloxAdjust& Instance();

    /// Start-up hook: lets the core's trackers reach the wrapper.
    static void BindTracker();
    /// Start-up hook: starts the service, and releases ad mediation, once tracking is known to be allowed or not.
    static void Initialize();

    /// Throws NullReferenceError if one of the additional values is null.
    void TrackEvent(const AppTrackingEvent& trackingEvent, const Parameters& additionalCallbacks) override;
    /// A failure is logged and the event dropped.
    void TrackEvent(const std::string& token, const Parameters& callbackParams) override;
    void TrackRevenue(const QuilloxAdImpressionData& info) override;
    void TrackRevenue(const QuilloxAdInfo& info);
    void RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback) override;
    /// Reports whether the user has consented.
    void TrackUCS(bool status);

    /// This platform has no tracking prompt, so the answer is -1 at once.
    static void RequestATT(const std::function<void(int)>& callback);
    /// This platform has no conversion values.
    static void UpdateConversionValue(int /*value*/) {}

private:
    void PollAuthorization();
    void InitializeAdjust();
    void ReportConsent();
    void AwaitAttribution();

    std::string _adjustUCSID;
};

}  // namespace sdk
