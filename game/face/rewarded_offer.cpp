/*
 * Shows a rewarded advert under one placement and passes its outcome on through Resulted,
 * listening to the SDK from OnEnable to OnDisable.
 */
#include "game/face/rewarded_offer.h"

#include "game/face/mini_game_services.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using sdk::QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED;

void RewardedOffer::Request() const
{
    if (!sdk::QuilloxSDK::IsRewardedAdReady()) {
        MiniGameServices::Current().ShowFeedBackText("No video available!");
    }
    sdk::QuilloxSDK::ShowRewardedAd(_placement);
}

void RewardedOffer::OnEnable()
{
    sdk::QuilloxSDK::AddListener(ON_REWARDED_RESULTED, {this, &RewardedOffer::OnRewardedResulted});
}

void RewardedOffer::OnDisable()
{
    sdk::QuilloxSDK::RemoveListener(ON_REWARDED_RESULTED, {this, &RewardedOffer::OnRewardedResulted});
}

void RewardedOffer::OnRewardedResulted(const sdk::RewardedResult& result)
{
    // The SDK event also brings the outcomes of adverts shown under other placements, and those
    // are dropped here.
    if (result.Placement == _placement) {
        Resulted.Raise(result.IsRewarded);
    }
}

}  // namespace game
