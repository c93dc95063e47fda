/*
 * Keeps a running estimate of advert earnings and sends an analytics event for each milestone it
 * reaches. A change of one type's stored sum triggers a new total, and the total is then compared
 * with the last milestone sent. That milestone is saved, so a later run goes on from there.
 */
#include "sdk/core/adverts/lifetime_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace Properties = SDKConstants::UserDataKeys::UserProperties;

constexpr const char* kSums[] = {Properties::EST_LTV_INT, Properties::EST_LTV_REW, Properties::EST_LTV_BANNER};

// Milestones are counted in thousandths of a dollar, so that no rounding can skip or repeat one.
constexpr int kPerDollar = 1000;
// These bounds widen the steps as the sum grows: 1 thousandth below 50, 2 below 100, 5 below 600,
// and 10 from there on.
constexpr int _0_001_TILL = 50;
constexpr int _0_002_TILL = 100;
constexpr int _0_005_TILL = 600;
/// Below the first milestone, which is 0.
constexpr double kNoneSent = -0.001;
/// Far beyond any player. Without an end, a damaged sum would keep the game sending events for hours.
constexpr double kLastMilestone = 1000;

// NaN must be replaced before the cast, which would be undefined for it. Rounding to the nearest
// keeps 0.029 at 29 even if the product falls just short.
int Thousandths(double dollars)
{
    const double bounded = std::isnan(dollars) ? kNoneSent : std::clamp(dollars, kNoneSent, kLastMilestone);
    return static_cast<int>(std::nearbyint(bounded * kPerDollar));
}

int IncreaseAmount(int milestone)
{
    if (milestone < _0_001_TILL) {
        return 1;
    }
    if (milestone < _0_002_TILL) {
        return 2;
    }
    return milestone < _0_005_TILL ? 5 : 10;
}

// A milestone of 1234 gives the name ending "1f234". Saving after each event keeps the progress if
// a longer series is interrupted.
void SendAnalyticEstLTVEventAndUpdateLastSent(int milestone)
{
    QuilloxSDK::SendAnalyticEvent(
        fmt::format("{}{}f{:03}", LifetimeValue::EVENT_PREFIX, milestone / kPerDollar, milestone % kPerDollar), {},
        EventOptions::SelectedPlatforms({SDKConstants::AnalyticPlatforms::FIREBASE}));
    UserData::Save(LifetimeValue::LAST_SENT_EST_LTV, static_cast<double>(milestone) / kPerDollar);
}

void SendEstLTVUpdatedEvents(double estLTV)
{
    const int reached = Thousandths(estLTV);
    const int lastSent = Thousandths(UserData::LoadOrDefault(LifetimeValue::LAST_SENT_EST_LTV, kNoneSent));
    // A new user starts at -1, so a total of 0.003 sends 0, 1, 2 and 3. With 50 last sent, a total
    // of 0.053 sends just 52, as the next is 54.
    for (int next = lastSent + IncreaseAmount(lastSent); next <= reached; next += IncreaseAmount(next)) {
        SendAnalyticEstLTVEventAndUpdateLastSent(next);
    }
}

// Adds up the three stored sums afresh instead of applying the change, so errors cannot build up.
// The total is not itself a followed sum, so updating it does not call this again.
void ReCalculateLTVSum(const Value& /*changedSum*/)
{
    double total = 0;
    for (const char* sum : kSums) {
        total += UserData::LoadOrDefault(sum, 0.0);
    }
    QuilloxSDK::UpdateUserProperty(Properties::EST_LTV_ALL, total);
    SendEstLTVUpdatedEvents(total);
}

}  // namespace

void LifetimeValue::FollowSums()
{
    for (const char* sum : kSums) {
        UserData::AddAlteringCallback(sum, &ReCalculateLTVSum);
    }
}

void LifetimeValue::AddRevenue(const char* sumKey, double revenue)
{
    QuilloxSDK::UpdateUserProperty(sumKey, UserData::LoadOrDefault(sumKey, 0.0) + revenue);
}

double LifetimeValue::Total()
{
    return UserData::LoadOrDefault(Properties::EST_LTV_ALL, 0.0);
}

}  // namespace sdk
