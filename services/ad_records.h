#pragma once

#include <optional>
#include <string>

namespace services {

/// The kinds of advert that mediation serves.
enum class AdKind { Rewarded, Interstitial, Banner };

/// What is known of one loaded advert. An empty text is unknown.
struct AdInfo {
    std::string AuctionId;
    std::string AdUnit;
    std::string Country;
    std::string AbGroup;
    std::string SegmentName;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::optional<double> Revenue;
    std::string Precision;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCpm;

    std::string ToJson() const;
    /// Whatever the text lacks, or holds in another form, stays unknown.
    static AdInfo FromJson(const std::string& json);
};

/// Where in the game a rewarded advert was shown, and what it is worth.
struct AdPlacement {
    std::string Name;
    std::string RewardName;
    int RewardAmount = 0;
};

/// Why an advert was not loaded or not shown.
struct AdError {
    static constexpr int kNoFill = 509;
    static constexpr int kNoFillInTime = 510;
    static constexpr int kNoConnection = 520;

    int Code = 0;
    std::string Description;
};

/// One advert that was seen, and what it earned.
struct AdImpression {
    AdInfo Ad;
    std::string Placement;
    std::optional<int> ConversionValue;
    /// The whole record as the service wrote it.
    std::string AllData;
};

}  // namespace services
