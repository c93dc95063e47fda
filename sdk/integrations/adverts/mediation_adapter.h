#pragma once

#include "sdk/core/adverts/ad_records.h"
#include "services/ad_records.h"

namespace sdk {

/// Copies the mediation service's records into the SDK's. What the service does not know stays as it was.
class QuilloxIronSourceAdapter {
public:
    static void Set(QuilloxAdInfo& record, const services::AdInfo& info);
    static void Set(QuilloxAdInfo& record, const services::AdPlacement& placement);
    static void Set(QuilloxAdError& record, const services::AdError& error);
    static QuilloxAdImpressionData ConvertToQuilloxAdImpressionData(const services::AdImpression& impression);

    /// A new record of this type, filled from each source in turn.
    template <class... Sources>
    static QuilloxAdInfo RecordOf(QuilloxAdType type, const Sources&... sources)
    {
        QuilloxAdInfo record = QuilloxAdInfo::New(type);
        (Set(record, sources), ...);
        return record;
    }
};

}  // namespace sdk
