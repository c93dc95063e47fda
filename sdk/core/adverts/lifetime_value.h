#pragma once

namespace sdk {

/// The estimate of what a user's adverts have earned, in US dollars, and the milestones that it passes.
class LifetimeValue {
public:
    static constexpr const char* LAST_SENT_EST_LTV = "_lastSentEstLTV";
    static constexpr const char* EVENT_PREFIX = "TL_conv_est_";

    /// From now on the total follows the sums of the three advert types.
    static void FollowSums();
    /// Adds to one type's sum. That is a user property, stored only once the analytics service has applied it.
    static void AddRevenue(const char* sumKey, double revenue);
    static double Total();
};

}  // namespace sdk
