/*
 * Translates the mediation service's records into the SDK's own. The Set overloads fill an
 * existing record field by field and can be applied one after another, which is how RecordOf
 * merges an advert's description with its placement. Impression data goes the other way about: it
 * is built whole in one step.
 */
#include "sdk/integrations/adverts/mediation_adapter.h"

namespace sdk {
namespace {

// Takes a default-constructed value to mean "unknown". A record whose Country is already "DE"
// keeps it when the source has an empty Country, and takes "FR" when the source says so.
template <class T>
void CopyIfKnown(T& target, const T& source)
{
    if (source != T()) {
        target = source;
    }
}

}  // namespace

void QuilloxIronSourceAdapter::Set(QuilloxAdInfo& record, const services::AdInfo& info)
{
    CopyIfKnown(record.AuctionID, info.AuctionId);
    CopyIfKnown(record.AdUnit, info.AdUnit);
    CopyIfKnown(record.Country, info.Country);
    CopyIfKnown(record.AB, info.AbGroup);
    CopyIfKnown(record.SegmentName, info.SegmentName);
    CopyIfKnown(record.AdNetwork, info.AdNetwork);
    CopyIfKnown(record.InstanceName, info.InstanceName);
    CopyIfKnown(record.InstanceId, info.InstanceId);
    CopyIfKnown(record.Revenue, info.Revenue);
    CopyIfKnown(record.Precision, info.Precision);
    CopyIfKnown(record.LifetimeRevenue, info.LifetimeRevenue);
    CopyIfKnown(record.EncryptedCPM, info.EncryptedCpm);
}

void QuilloxIronSourceAdapter::Set(QuilloxAdInfo& record, const services::AdPlacement& placement)
{
    CopyIfKnown(record.AdPlacement, placement.Name);
    CopyIfKnown(record.RewardName, placement.RewardName);
    // Copied even when it is zero, unlike the names above.
    record.RewardAmount = placement.RewardAmount;
}

void QuilloxIronSourceAdapter::Set(QuilloxAdError& record, const services::AdError& error)
{
    // The code is replaced on every call, so code 0 becomes the text "0".
    record.Error = std::to_string(error.Code);
    CopyIfKnown(record.Description, error.Description);
}

QuilloxAdImpressionData QuilloxIronSourceAdapter::ConvertToQuilloxAdImpressionData(
    const services::AdImpression& impression)
{
    const services::AdInfo& ad = impression.Ad;
    // The record is new and has nothing to preserve, so unknown values are passed on as they are.
    return {.AuctionId = ad.AuctionId,
            .AdUnit = ad.AdUnit,
            .Country = ad.Country,
            .AB_group = ad.AbGroup,
            .SegmentName = ad.SegmentName,
            .Placement = impression.Placement,
            .AdNetwork = ad.AdNetwork,
            .InstanceName = ad.InstanceName,
            .InstanceId = ad.InstanceId,
            .Revenue = ad.Revenue,
            .Precision = ad.Precision,
            .LifetimeRevenue = ad.LifetimeRevenue,
            .EncryptedCPM = ad.EncryptedCpm,
            .ConversionValue = impression.ConversionValue,
            .AllData = impression.AllData};
}

}  // namespace sdk
