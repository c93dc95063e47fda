/*
 * Connects the hosted configuration service's events to the SDK's own. When the service reports a
 * result, the interstitial gaps are stored, the configuration's id is reported, and then the
 * completion event is sent. The A/B group reporter listens for that completion event, not for the
 * service's, so it runs after the gaps are in place. Both start-up hooks merely register
 * listeners.
 */
#include "sdk/integrations/remote_config/hosted_remote_config.h"

#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/remote_config/remote_keys.h"

namespace sdk {
namespace {

using QuilloxEvent::RemoteConfig::FETCHING_COMPLETED;
using SDKConstants::UserDataKeys::USER_CONFIG_IN_CACHE;
using SDKConstants::UserDataKeys::UserProperties::USER_CONFIG_APPLIED;

void ApplyInterstitialGaps()
{
    constexpr auto kGap = SDKConfig::INT_INTERSTITIAL_SHOW_GAP;
    constexpr auto kGapAfterRewarded = SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED;
    // The present setting is the default, so a missing remote value leaves the gap as it was.
    const int gap = QuilloxSDK::RC_GetInt(RemoteKeys::kInterstitialGap, SDKConfig::GetConfig<int>(kGap));
    SDKConfig::SetConfig(kGap, gap);
    // Falls back first to the configured value and then to the gap just stored above, so a game
    // that sets no separate gap gets the general one.
    SDKConfig::SetConfig(kGapAfterRewarded, QuilloxSDK::RC_GetInt(RemoteKeys::kInterstitialGapAfterRewarded,
                                                                  SDKConfig::GetConfigSafe(kGapAfterRewarded, gap)));
}

void ReportConfigId(const std::string& configId)
{
    QuilloxSDK::UpdateUserProperty(USER_CONFIG_APPLIED, configId);
    // This has to come before the cached id is updated below; otherwise the event would give the
    // new id as both the cached and the applied one. "FirstTime" stands for a device with no id
    // saved yet.
    QuilloxSDK::SendAnalyticEvent(
        "ConfigTag", {{"InCacheConfig", UserData::LoadOrDefault<std::string>(USER_CONFIG_IN_CACHE, "FirstTime")},
                      {"AppliedConfig", configId},
                      {"CountryCode", QuilloxSDK::GetCountry()}});
    QuilloxSDK::UpdateUserProperty(USER_CONFIG_IN_CACHE, configId);
    QuilloxSDK::SendAppTrackingEvent(SDKConfig::GetConfigSafe<std::string>(SDKConfig::STR_ADJUST_REMOTE_CONFIG_ID, ""),
                                     {{"CT", configId}, {"AV", NativeUtilities::AppVersion()}});
}

}  // namespace

void QuilloxRemoteConfig::Initialize()
{
    using namespace QuilloxEvent::ThirdParties::Firebase;
    QuilloxSDK::AddListener(REMOTE_CONFIG_FECTHING_STARTED,
                            [] { QuilloxSDK::SendSDKEvent(QuilloxEvent::RemoteConfig::FETCHING_STARTED); });
    QuilloxSDK::AddListener(REMOTE_CONFIG_INITIALIZED, &RCInitializedCallback);
}

void QuilloxRemoteConfig::RCInitializedCallback(bool isSuccessful)
{
    // Runs after a failed fetch as well; the defaults then apply, and the id is reported as
    // "Failed" if there is none. The completion event comes last, so its listeners find the new
    // gaps.
    ApplyInterstitialGaps();
    ReportConfigId(QuilloxSDK::RC_GetString(RemoteKeys::kConfigId, "Failed"));
    // The event goes out twice, first with the outcome, which OnRCFetch takes as its argument, and
    // then without a payload.
    QuilloxSDK::SendSDKEvent(FETCHING_COMPLETED, isSuccessful);
    QuilloxSDK::SendSDKEvent(FETCHING_COMPLETED);
}

void GA_RC_TestScript::Init()
{
    QuilloxSDK::AddListener(FETCHING_COMPLETED, &OnRCFetch);
}

void GA_RC_TestScript::OnRCFetch(bool isSuccessful)
{
    if (!isSuccessful) {
        // After a failed fetch the group is not read at all, so the device is not counted as being
        // in the default group.
        QuilloxSDK::SendAnalyticEvent("GA_RC_AB_GROUP_INVALID");
        return;
    }
    // A missing value counts as group 0, and a number outside 0 to 2 sends nothing.
    switch (QuilloxSDK::RC_GetInt(RemoteKeys::kAbGroup, 0)) {
        case 0: QuilloxSDK::SendAnalyticEvent("GA_RC_AB_GROUP_APP_DEFAULT"); break;
        case 1: QuilloxSDK::SendAnalyticEvent("GA_RC_AB_GROUP_A"); break;
        case 2: QuilloxSDK::SendAnalyticEvent("GA_RC_AB_GROUP_B"); break;
        default: break;
    }
}

}  // namespace sdk
