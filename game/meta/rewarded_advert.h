#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace game {

/// One rewarded advert at a time, and the wait for its result. The wait ends with this object.
class RewardedAdvert {
public:
    /// Tells the player "No video available!" when the answer is no.
    static bool IsReadyOrApologize();

    /// Shows the advert, and reports once whether it was watched. Results of other placements are not heard.
    void Show(const std::string& placement, std::function<void(bool watched)> onResult);

private:
    /// Owns the listener, so that ending it ends that.
    std::optional<engine::Object> _wait;
};

}  // namespace game
