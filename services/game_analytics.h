#pragma once

#include <string>

#include "services/fields.h"
#include "services/service.h"

namespace services {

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
};

}  // namespace services
