/*
 * Asks the SDK for a rewarded advert and passes its result on: a listener tied to `_wait` hears
 * the results, and the one for the requested placement ends the wait.
 */
#include "game/meta/rewarded_advert.h"

#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

bool RewardedAdvert::IsReadyOrApologize()
{
    const bool isReady = sdk::QuilloxSDK::IsRewardedAdReady();
    if (!isReady) {
        GameManager::UIManager().ShowFeedBackText("No video available!");
    }
    return isReady;
}

void RewardedAdvert::Show(const std::string& placement, std::function<void(bool watched)> onResult)
{
    const auto listener = [this, placement, onResult = std::move(onResult)](const sdk::RewardedResult& result) {
        if (result.Placement == placement) {
            _wait.reset();
            onResult(result.IsRewarded);
        }
    };
    // Listening begins before the advert is requested, so its result finds the listener in place.
    sdk::QuilloxSDK::AddListener(sdk::QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED,
                                 {&_wait.emplace(), listener});
    sdk::QuilloxSDK::ShowRewardedAd(placement);
}

}  // namespace game
