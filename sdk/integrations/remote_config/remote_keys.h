#pragma once

/// The remote values that the SDK itself reads.
namespace sdk::RemoteKeys {

inline constexpr const char* kInterstitialGap = "InterstitialShowGap";
inline constexpr const char* kInterstitialGapAfterRewarded = "AftRewIntShowGap";
inline constexpr const char* kConfigId = "ConfigID";
inline constexpr const char* kAbGroup = "AB_TEST_VALUE";

}  // namespace sdk::RemoteKeys
