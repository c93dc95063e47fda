#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/values/value.h"

// What the hub's events carry. Advert events carry the records of adverts/ad_records.h.
namespace sdk {

/// ON_REWARDED_RESULTED: how a rewarded advert ended.
struct RewardedResult {
    std::string Placement;
    bool IsRewarded = false;
};

/// EVENT_OCCURED and APP_TRACKER_CUSTOM_EVENT: an event as its sender gave it.
struct EventRequest {
    /// For attribution, the event's token.
    std::string Name;
    Parameters Data;
    Parameters Options;
};

/// EVENT_OCCURED_FOR_ALL_PLATFORMS, EVENT_OCCURED_FOR_PLATFORM and AD_ERROR: an analytics event.
struct AnalyticEvent {
    std::string Name;
    /// All listeners of one send share it: what a back-end adds, those after it see.
    mutable Parameters Data;
};

/// APP_TRACKER_IAP_EVENT: a purchase to report to the attribution service.
struct PurchaseRequest {
    std::string EventToken;
    std::string TransactionId;
    std::string Currency;
    double Revenue = 0;
    Parameters Data;
    Parameters Options;
};

/// USER_PROPERTY_UPDATED: a user property that a back-end has applied.
struct UserProperty {
    std::string Name;
    sdk::Value Value;
};

/// The second argument of GET_DOCUMENT; the first is the path, a std::vector<std::string>.
using DocumentCallback = std::function<void(const Parameters&)>;

/// The options that an analytics or attribution event understands.
namespace EventOptions {

inline constexpr const char* WITH_GAME_PROGRESS = "WithGameProgress";
inline constexpr const char* SELECTED_PLATFORMS = "SelectedPlatforms";

/// Adds the level and the element last touched to the event.
Parameters WithGameProgress();
/// Sends the event only to these of SDKConstants::AnalyticPlatforms.
Parameters SelectedPlatforms(std::vector<std::string> platforms);

/// Throws InvalidCastError if the option is there and is no flag.
bool AsksForGameProgress(const Parameters& options);

}  // namespace EventOptions

}  // namespace sdk
