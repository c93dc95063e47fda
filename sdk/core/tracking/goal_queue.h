#pragma once

#include <algorithm>
#include <deque>
#include <string>

#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/values/conversion.h"

namespace sdk {

/// The attribution events still to be sent as some figure grows, each with its threshold, lowest first.
template <class Threshold>
class GoalQueue {
public:
    GoalQueue() = default;

    /// Reads "token=threshold&token=threshold", keeping the goals beyond the figure as it stands. Throws FormatError.
    GoalQueue(SDKConfig::SDKConfigKeys key, double current)
    {
        for (const auto& [token, text] : SDKConfig::GetSpecialFormattedConfigSafe(key)) {
            if (const auto threshold = Convert<Threshold>(text); threshold > current) {
                _goals.push_back({token, threshold});
            }
        }
        std::ranges::stable_sort(_goals, {}, &Goal::At);
    }

    bool IsEmpty() const { return _goals.empty(); }
    Threshold NextThreshold() const { return _goals.front().At; }

    void SendNext()
    {
        std::string token = std::move(_goals.front().Token);
        _goals.pop_front();
        QuilloxSDK::SendAppTrackingEvent(std::move(token));
    }

private:
    struct Goal {
        std::string Token;
        Threshold At;
    };

    std::deque<Goal> _goals;
};

}  // namespace sdk
