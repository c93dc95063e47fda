/*
 * Turns the player's answer to the popup, and then the advert's outcome, into one of the actions
 * held in the terms. The constructor fills in the missing actions, so the handlers can call them
 * without a check. While enabled, the component listens to both popup buttons and to the SDK; a
 * click on the advert button only asks for the advert, and the decision waits for its result.
 */
#include "game/face/second_chance.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "game/face/mini_game_manager.h"
#include "game/face/mini_game_services.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using sdk::QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED;

SecondChance::SecondChance(MiniGameManager& miniGame, SecondChanceTerms terms) : _terms(std::move(terms))
{
    if (!_terms.Continue) {
        _terms.Continue = [game = engine::Ref(miniGame)] { game->RestartMiniGame(); };
    }
    if (!_terms.GiveUp) {
        _terms.GiveUp = [game = engine::Ref(miniGame)] { game->FinishMiniGame(false); };
    }
    // This must come after GiveUp has been filled in, since an earlier copy could be empty.
    if (!_terms.NoThanks) {
        _terms.NoThanks = _terms.GiveUp;
    }
}

void SecondChance::OnEnable()
{
    sdk::QuilloxSDK::AddListener(ON_REWARDED_RESULTED, {this, &SecondChance::OnRewardedAdWatched});
    MiniGameServices& services = MiniGameServices::Current();
    services.WatchRewardedButtonClicked().Add(this, &SecondChance::OnRewardedPressed);
    services.NoThanksClicked().Add(this, &SecondChance::OnNoThanksClicked);
}

void SecondChance::OnDisable()
{
    sdk::QuilloxSDK::RemoveListener(ON_REWARDED_RESULTED, {this, &SecondChance::OnRewardedAdWatched});
    MiniGameServices& services = MiniGameServices::Current();
    services.WatchRewardedButtonClicked().RemoveAll(this);
    services.NoThanksClicked().RemoveAll(this);
}

void SecondChance::OnRewardedPressed()
{
    sdk::QuilloxSDK::ShowRewardedAd(_terms.Placement);
    // AdvertRequested gets no default, so it may be empty here.
    if (_terms.AdvertRequested) {
        _terms.AdvertRequested();
    }
}

void SecondChance::OnNoThanksClicked()
{
    if (_terms.NoThanksDelay > 0) {
        engine::Tween::After(Node(), _terms.NoThanksDelay, _terms.NoThanks);
    } else {
        _terms.NoThanks();
    }
}

void SecondChance::OnRewardedAdWatched(const sdk::RewardedResult& result)
{
    // Another component may have shown an advert under its own placement, which must neither
    // restart nor end this mini-game.
    if (result.Placement == _terms.Placement) {
        (result.IsRewarded ? _terms.Continue : _terms.GiveUp)();
    }
}

SecondChance& AddSecondChance(MiniGameManager& miniGame, SecondChanceTerms terms)
{
    return miniGame.Node().Add<SecondChance>(miniGame, std::move(terms));
}

}  // namespace game
