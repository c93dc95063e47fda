#pragma once

#include <optional>
#include <string>

#include "services/fields.h"
#include "services/service.h"

namespace services {

/// One moment in the life of an advert.
struct AdEvent {
    enum class Moment { Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
    enum class Format { Undefined, Banner, RewardedVideo, Interstitial };
    enum class Failure { Undefined, Unknown, Offline, NoFill };

    Moment Action = Moment::Request;
    Format AdType = Format::Undefined;
    std::string Network;
    std::string Placement;
    std::optional<Failure> Error;
};

/// The game-analytics service.
class GameAnalytics : public Service<GameAnalytics> {
public:
    /// Journals the events.
    static GameAnalytics& Local();

    virtual void Initialize() = 0;
    virtual void SetSubmissionEnabled(bool enabled) = 0;
    /// From now on the service also records every impression that ad mediation reports.
    virtual void FollowAdImpressions() = 0;
    virtual void SendDesignEvent(const std::string& name, const Fields& customFields) = 0;
    virtual void SendAdEvent(const AdEvent& event) = 0;
};

}  // namespace services
