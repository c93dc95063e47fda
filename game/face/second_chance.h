#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace sdk {
struct RewardedResult;
}

namespace game {

class MiniGameManager;

/// What a second chance means in one mini-game. Only the placement must be given.
struct SecondChanceTerms {
    /// The name that the rewarded advert is shown under.
    std::string Placement;
    /// Scaled seconds between "no thanks" and giving up.
    float NoThanksDelay = 0;
    /// After an advert watched to its end. By default the mini-game restarts.
    engine::Action Continue;
    /// After an advert that gave no reward, and after "no thanks". By default the level is lost.
    engine::Action GiveUp;
    /// Takes the place of GiveUp after "no thanks".
    engine::Action NoThanks;
    /// Just after the advert has been asked for.
    engine::Action AdvertRequested;
};

/// Acts on the player's answer to MiniGameManager::OpenRewardedPopup, for as long as the mini-game is active.
class SecondChance : public engine::Component {
public:
    SecondChance(MiniGameManager& miniGame, SecondChanceTerms terms);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedPressed();
    void OnNoThanksClicked();
    void OnRewardedAdWatched(const sdk::RewardedResult& result);

    SecondChanceTerms _terms;
};

/// Call it once, from the scene function or a hook: `AddSecondChance(manager, {.Placement = "ThrowHalo"})`.
SecondChance& AddSecondChance(MiniGameManager& miniGame, SecondChanceTerms terms);

}  // namespace game
