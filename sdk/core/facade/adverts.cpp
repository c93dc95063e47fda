/*
 * Forwards the game's advert calls to whatever has been bound in FunctionBinder under the
 * mediation keys, so this code holds no advert state of its own. Run and Get throw if nothing with
 * the same number of arguments is bound, while SafeRun lets the call pass. Where a caller may be
 * waiting for an outcome, a failed SafeRun is answered with the event that would have ended the
 * wait.
 */
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk::QuilloxSDK {
namespace {

namespace Mediation = SDKQuery::Mediation;

// SafeRun's answer tells whether a one-argument action is bound under the key, not whether an
// advert was shown. So the closing event is sent from here only when there is no such action;
// otherwise reporting the end is left to the bound action. A missing source is passed on as
// "NOT-SET", so the action gets a text in either case.
void ShowInterstitialThrough(const char* key, const std::optional<std::string>& impressionSource)
{
    // Whoever waits for the advert to close must not wait for ever.
    if (!FunctionBinder::SafeRun(key, impressionSource.value_or("NOT-SET"))) {
        SendSDKEvent(QuilloxEvent::Advertisement::Interstitial::ON_AD_HIDDEN_EVENT, "");
    }
}

}  // namespace

void ShowInterstitialAd(const std::optional<std::string>& impressionSource)
{
    ShowInterstitialThrough(Mediation::SHOW_INTERSTITIAL_AD, impressionSource);
}

void ShowInterstitialAdGapless(const std::optional<std::string>& impressionSource)
{
    ShowInterstitialThrough(Mediation::SHOW_GAPLESS_INTERSTITIAL_AD, impressionSource);
}

void ShowRewardedAd(const std::string& watchingFor)
{
    // Readiness is asked through Get, which throws if no function is bound. When the answer is
    // false the call ends without a result event, so a caller that waits for one should check
    // IsRewardedAdReady first. The result of false goes out only if an advert is ready but no show
    // action is bound.
    if (IsRewardedAdReady() && !FunctionBinder::SafeRun(Mediation::SHOW_REWARDED_AD, watchingFor)) {
        SendSDKEvent(QuilloxEvent::Advertisement::RewardHandling::ON_REWARDED_RESULTED,
                     RewardedResult{watchingFor, false});
    }
}

bool IsRewardedAdReady()
{
    return FunctionBinder::Get<bool>(Mediation::IS_REWARDED_AD_READY);
}

bool IsInterstitialAdReady()
{
    return FunctionBinder::Get<bool>(Mediation::IS_INTERSTITIAL_AD_READY);
}

bool IsInterstitialInGap()
{
    return FunctionBinder::Get<bool>(Mediation::IS_INTERSTITIAL_AD_IN_GAP);
}

bool AreInterstitialAdsDisabled()
{
    return FunctionBinder::Get<bool>(Mediation::ARE_INTERSTITIAL_ADS_DISABLED);
}

bool AreBannerAdsDisabled()
{
    return FunctionBinder::Get<bool>(Mediation::ARE_BANNER_ADS_DISABLED);
}

void EnableInterstitial()
{
    FunctionBinder::Run(Mediation::ENABLE_INTERSTITIAL_ADS);
}

void DisableInterstitial()
{
    FunctionBinder::Run(Mediation::DISABLE_INTERSTITIAL_ADS);
}

void EnableBanner()
{
    FunctionBinder::Run(Mediation::ENABLE_BANNER_ADS);
}

void DisableBanner()
{
    FunctionBinder::Run(Mediation::DISABLE_BANNER_ADS);
}

void ShowBanner()
{
    // Without a bound action this does nothing, unlike the enabling and disabling calls above,
    // which throw.
    FunctionBinder::SafeRun(Mediation::SHOW_BANNER_FIELD);
}

void HideBanner()
{
    FunctionBinder::SafeRun(Mediation::HIDE_BANNER_FIELD);
}

void SetInterstitialGapDuration(int duration)
{
    FunctionBinder::Run(Mediation::SET_INTERSTITIAL_GAP_DURATION, duration);
}

void SetInterstitialGapDurationAfterRewarded(int duration)
{
    FunctionBinder::Run(Mediation::SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, duration);
}

int GetInterstitialGapDuration()
{
    return FunctionBinder::Get<int>(Mediation::GET_INTERSTITIAL_GAP_DURATION);
}

int GetInterstitialGapDurationAfterRewarded()
{
    return FunctionBinder::Get<int>(Mediation::GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION);
}

float GetBannerHeight(bool scaled)
{
    // The function must be bound with one parameter and answer exactly a float; a double or an int
    // is not converted.
    return FunctionBinder::Get<float>(Mediation::GET_BANNER_HEIGHT, scaled);
}

void SetActiveCamera(engine::Ref<engine::Camera> camera)
{
    FunctionBinder::Run(Mediation::InGameAds::SET_ACTIVE_CAMERA, camera);
}

void ToggleInGameAdsDebug(const Value& animatedTextureArray, bool toggle)
{
    // The action is looked up among those of two arguments and receives them in this order.
    FunctionBinder::Run(Mediation::InGameAds::TOGGLE_DEBUG_STATS, animatedTextureArray, toggle);
}

}  // namespace sdk::QuilloxSDK
