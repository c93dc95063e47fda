/*
 * Gives the keys by which functions are found in the function binder, so that a caller needs the
 * key and not the class that answers. They are apart from the names in QuilloxEvent, which belong
 * to the hub. Each key repeats its group's PREFIX in full, so changing a PREFIX alone changes no
 * key. Binding and calling must use the same text, which taking the constant on both sides
 * ensures.
 */
#pragma once

/// The keys of the function binder.
namespace sdk::QuilloxSDK::SDKQuery {

namespace Mediation {
inline constexpr const char* PREFIX = "MediationQ_";
inline constexpr const char* IS_INTERSTITIAL_AD_READY = "MediationQ_IsInterstitialAdReady";
inline constexpr const char* IS_INTERSTITIAL_AD_IN_GAP = "MediationQ_IsInterstitialAdInGap";
inline constexpr const char* IS_REWARDED_AD_READY = "MediationQ_IsRewardedAdReady";
// The question is put in the negative, unlike IS_INTERSTITIAL_AD_READY, so take care when joining
// the two in one condition.
inline constexpr const char* ARE_BANNER_ADS_DISABLED = "MediationQ_AreBannerAdsDisabled";
inline constexpr const char* ARE_INTERSTITIAL_ADS_DISABLED = "MediationQ_AreInterstitialAdsDisabled";
inline constexpr const char* SHOW_REWARDED_AD = "MediationQ_ShowRewardedAd";
inline constexpr const char* SHOW_INTERSTITIAL_AD = "MediationQ_ShowInterstitialAd";
// The general gap and the one after a rewarded advert have a setter and a getter each. Their texts
// differ in more than the middle: GapTimerDuration here, GapDuration for the other.
inline constexpr const char* SET_INTERSTITIAL_GAP_DURATION = "MediationQ_SetInterstitialGapTimerDuration";
inline constexpr const char* SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_SetInterstitialAfterRewardedGapDuration";
inline constexpr const char* GET_INTERSTITIAL_GAP_DURATION = "MediationQ_GetInterstitialGapTimerDuration";
inline constexpr const char* GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_GetInterstitialAfterRewardedGapDuration";
inline constexpr const char* SHOW_GAPLESS_INTERSTITIAL_AD = "MediationQ_ShowGaplessInterstitialAd";
inline constexpr const char* DISABLE_INTERSTITIAL_ADS = "MediationQ_DisableInterstitialAds";
inline constexpr const char* ENABLE_INTERSTITIAL_ADS = "MediationQ_EnableInterstitialAds";
inline constexpr const char* SHOW_BANNER_FIELD = "MediationQ_ShowBannerField";
inline constexpr const char* HIDE_BANNER_FIELD = "MediationQ_HideBannerField";
inline constexpr const char* DISABLE_BANNER_ADS = "MediationQ_DisableBannerAds";
inline constexpr const char* ENABLE_BANNER_ADS = "MediationQ_EnableBannerAds";
inline constexpr const char* GET_BANNER_HEIGHT = "MediationQ_GetBannerHeight";
}  // namespace Mediation

namespace Mediation::InGameAds {
// Begins with MediationQ_, so a test for Mediation::PREFIX matches these keys too.
inline constexpr const char* PREFIX = "MediationQ_InGameAds_";
inline constexpr const char* SET_ACTIVE_CAMERA = "MediationQ_InGameAds_SetActiveCamera";
inline constexpr const char* TOGGLE_DEBUG_STATS = "MediationQ_InGameAds_ToggleDebugStats";
}  // namespace Mediation::InGameAds

namespace Analytics {
// QuilloxEvent::Analytics uses this same prefix for an event; only the full texts differ.
inline constexpr const char* PREFIX = "Analytics_";
inline constexpr const char* UPDATE_USER_PROPERTY = "Analytics_UpdateUserProperty";
}  // namespace Analytics

namespace Privacy {
inline constexpr const char* PREFIX = "Privacy_";
inline constexpr const char* CONSENT_CHECK_ACTION = "Privacy_ConsentCheckAction";
}  // namespace Privacy

namespace Coroutines {
inline constexpr const char* PREFIX = "Coroutines_";
inline constexpr const char* GET_COROUTINE_RUNNER = "Coroutines_GetCoroutineRunner";
}  // namespace Coroutines

namespace RemoteConfig {
inline constexpr const char* PREFIX = "RC_";
// Int and long, like float and double, have keys of their own. Value keeps them apart too: As<int>
// on a held long throws.
inline constexpr const char* GET_INT = "RC_GetInt";
inline constexpr const char* GET_STRING = "RC_GetString";
inline constexpr const char* GET_BOOL = "RC_GetBool";
inline constexpr const char* GET_FLOAT = "RC_GetFloat";
inline constexpr const char* GET_DOUBLE = "RC_GetDouble";
inline constexpr const char* GET_LONG = "RC_GetLong";
}  // namespace RemoteConfig

namespace RemoteDocument {
inline constexpr const char* PREFIX = "RD_";
// The document comes as the Parameters given to the DocumentCallback, so code that needs it
// belongs in that callback.
inline constexpr const char* GET_DOCUMENT = "RD_GetDoc";
}  // namespace RemoteDocument

namespace IPLocation {
// Shorter than IPLocation_, the prefix of the related event and store key.
inline constexpr const char* PREFIX = "IPL_";
inline constexpr const char* GET_IP_LOCATION = "IPL_GetIPLocation";
}  // namespace IPLocation

namespace Attribution {
inline constexpr const char* PREFIX = "Attribution_";
/// Answers an IAttributionTracker*.
inline constexpr const char* GET_TRACKER = "Attribution_GetTracker";
}  // namespace Attribution

}  // namespace sdk::QuilloxSDK::SDKQuery
