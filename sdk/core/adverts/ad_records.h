#pragma once

#include <optional>
#include <string>

#include "sdk/core/values/value.h"

namespace sdk {

/// The format of an advert.
enum class QuilloxAdType { BANNER, REWARDED, INTERSTITIAL };
const char* ToString(QuilloxAdType type);

/// Why an advert failed.
enum class QuilloxAdErrorType { Custom, NoFill, NoConnection };

/// What is known about one advert.
struct QuilloxAdInfo {
    static constexpr const char* UNDEFINED_VALUE = "Undefined";
    static constexpr const char* MEDIATION_NAME = "ironsource";
    static constexpr const char* CURRENCY_TYPE = "USD";

    QuilloxAdType AdType = QuilloxAdType::BANNER;
    std::string AuctionID = UNDEFINED_VALUE;
    std::string AdUnit = UNDEFINED_VALUE;
    std::string Country = UNDEFINED_VALUE;
    std::string AB = UNDEFINED_VALUE;
    std::string SegmentName = UNDEFINED_VALUE;
    std::string AdNetwork = UNDEFINED_VALUE;
    std::string InstanceName = UNDEFINED_VALUE;
    std::string InstanceId = UNDEFINED_VALUE;
    /// US dollars for this impression.
    std::optional<double> Revenue;
    std::string Precision = UNDEFINED_VALUE;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM = UNDEFINED_VALUE;
    /// What the game showed the advert for.
    std::string ImpressionSource = UNDEFINED_VALUE;
    std::string AdPlacement = UNDEFINED_VALUE;
    std::string RewardName = UNDEFINED_VALUE;
    int RewardAmount = 0;

    static QuilloxAdInfo New(QuilloxAdType quilloxAdType) { return {.AdType = quilloxAdType}; }

    const char* Currency() const { return CURRENCY_TYPE; }
    const char* MediationName() const { return MEDIATION_NAME; }
    /// Copies everything but AdType and ImpressionSource.
    void Set(const QuilloxAdInfo& quilloxAdInfo);
    /// Everything but ImpressionSource and the revenues that are not known.
    Parameters ToDictionary() const;
};

/// A failure to load or to show an advert.
struct QuilloxAdError {
    static constexpr const char* UNDEFINED_VALUE = QuilloxAdInfo::UNDEFINED_VALUE;

    QuilloxAdError(QuilloxAdType quilloxAdType, QuilloxAdErrorType quilloxAdErrorType)
        : AdErrorType(quilloxAdErrorType), AdInfo(QuilloxAdInfo::New(quilloxAdType))
    {
    }

    QuilloxAdErrorType AdErrorType;
    QuilloxAdInfo AdInfo;
    std::string Error = UNDEFINED_VALUE;
    std::string Description = UNDEFINED_VALUE;
};

/// The mediation service's report of what one impression earned.
struct QuilloxAdImpressionData {
    static constexpr const char* UNDEFINED_VALUE = QuilloxAdInfo::UNDEFINED_VALUE;
    static constexpr const char* MEDIATION_NAME = QuilloxAdInfo::MEDIATION_NAME;
    static constexpr const char* CURRENCY_TYPE = QuilloxAdInfo::CURRENCY_TYPE;

    QuilloxAdType AdType = QuilloxAdType::BANNER;
    std::string AuctionId;
    std::string AdUnit;
    std::string Country;
    std::string AB_group;
    std::string SegmentName;
    std::string Placement;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::optional<double> Revenue;
    std::string Precision;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<int> ConversionValue;
    /// The whole report as the service sent it.
    std::string AllData;

    /// Copies everything but AdType.
    void Set(const QuilloxAdImpressionData& impressionData);
};

}  // namespace sdk
