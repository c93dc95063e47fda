#pragma once

/// The names of the local adverts' nodes. A button can be tapped while its node is active.
namespace services::advert_nodes {

// Children of the scene's root, for as long as they are on the screen.
inline constexpr const char* kInterstitial = "InterstitialAdvert";
inline constexpr const char* kRewarded = "RewardedAdvert";
inline constexpr const char* kBanner = "BannerAdvert";
inline constexpr const char* kTestSuite = "AdvertTestSuite";

/// Appears a moment into an interstitial, and in a rewarded advert once the reward is earned.
inline constexpr const char* kCloseButton = "AdvertClose";
/// Leaves a rewarded advert during its countdown, for no reward.
inline constexpr const char* kSkipButton = "AdvertSkip";
/// Appears with the close button, and closes the advert as that does: "Keep playing", or "Collect reward".
inline constexpr const char* kActionButton = "AdvertAction";

}  // namespace services::advert_nodes
