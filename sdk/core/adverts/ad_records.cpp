/*
 * Copies and exports the records kept about adverts. Both Set methods take over another record's
 * data while the target keeps its own identity, and ToDictionary turns an advert's details into
 * named parameters, where a text nobody filled in appears as "Undefined".
 */
#include "sdk/core/adverts/ad_records.h"

namespace sdk {

const char* ToString(QuilloxAdType type)
{
    switch (type) {
        case QuilloxAdType::BANNER: return "BANNER";
        case QuilloxAdType::REWARDED: return "REWARDED";
        case QuilloxAdType::INTERSTITIAL: return "INTERSTITIAL";
    }
    // Reached when the value is none of the three named formats, for instance after a cast.
    return QuilloxAdInfo::UNDEFINED_VALUE;
}

void QuilloxAdInfo::Set(const QuilloxAdInfo& quilloxAdInfo)
{
    // Works on a copy, so the source stays unchanged and setting a record from itself is harmless.
    QuilloxAdInfo copy = quilloxAdInfo;
    copy.AdType = AdType;
    copy.ImpressionSource = ImpressionSource;
    *this = std::move(copy);
}

Parameters QuilloxAdInfo::ToDictionary() const
{
    Parameters fields{
        {"AdType", AdType},
        {"Currency", Currency()},
        {"MediationName", MediationName()},
        {"AuctionID", AuctionID},
        {"AdUnit", AdUnit},
        {"Country", Country},
        {"AB", AB},
        {"SegmentName", SegmentName},
        {"AdNetwork", AdNetwork},
        {"InstanceName", InstanceName},
        {"InstanceId", InstanceId},
    };
    // A known revenue of 0 is still written; an empty one leaves the key out, so the two can be
    // told apart.
    if (Revenue) {
        fields.Add("Revenue", *Revenue);
    }
    fields.Add("Precision", Precision);
    if (LifetimeRevenue) {
        fields.Add("LifetimeRevenue", *LifetimeRevenue);
    }
    fields.Add("EncryptedCPM", EncryptedCPM);
    fields.Add("AdPlacement", AdPlacement);
    fields.Add("RewardName", RewardName);
    fields.Add("RewardAmount", RewardAmount);
    return fields;
}

void QuilloxAdImpressionData::Set(const QuilloxAdImpressionData& impressionData)
{
    // Saved first, since the assignment overwrites every field.
    const QuilloxAdType ownType = AdType;
    *this = impressionData;
    AdType = ownType;
}

}  // namespace sdk
