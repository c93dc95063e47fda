#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace sdk {
struct RewardedResult;
}

namespace game {

/// A rewarded advert that a mini-game offers by itself, under its own placement, rather than through the
/// second-chance popup. It hears the advert's outcome while it is enabled.
class RewardedOffer : public engine::Component {
public:
    explicit RewardedOffer(std::string placement) : _placement(std::move(placement)) {}

    /// Whether the player watched the advert to its end. Outcomes of other placements are not heard.
    engine::Event<bool> Resulted;

    /// Asks for the advert, telling the player "No video available!" first when none is ready; then nothing
    /// happens until one is asked for again.
    void Request() const;

    const std::string& Placement() const { return _placement; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedResulted(const sdk::RewardedResult& result);

    std::string _placement;
};

}  // namespace game
