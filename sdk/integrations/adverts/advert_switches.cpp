/*
 * Keeps interstitials and banners switched on or off and passes load, show and hide requests to
 * AdMediation. The flags make a repeated call harmless: a second EnableInterstitial in a row loads
 * nothing. Loads go through RequestLoad, which also tells the hub and analytics. Interstitial and
 * banner loads do nothing while their kind is off; rewarded adverts have no switch.
 */
#include "sdk/integrations/adverts/advert_switches.h"

#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "services/ad_mediation.h"

namespace sdk {
namespace {

namespace Hub = QuilloxEvent::Advertisement;
namespace Tracking = SDKConstants::AdTrackingEvents;
using services::AdKind;
using services::AdMediation;

void RequestLoad(AdKind kind, QuilloxAdType type, const char* hubEvent, const char* analyticEvent)
{
    // The hub hears of the request first, so that a result arriving during Load cannot overtake
    // it.
    QuilloxSDK::SendSDKEvent(hubEvent, QuilloxAdInfo::New(type));
    AdMediation::Current().Load(kind);
    QuilloxSDK::SendAnalyticEvent(analyticEvent);
}

}  // namespace

AdvertSwitches& AdvertSwitches::Current()
{
    return engine::AppState<AdvertSwitches>();
}

void AdvertSwitches::EnableInterstitial()
{
    // The flag must be set before the load, since LoadInterstitial does nothing while it is false.
    if (!std::exchange(_isInterstitialEnabled, true)) {
        LoadInterstitial();
    }
}

void AdvertSwitches::EnableBanner()
{
    if (!std::exchange(_isBannerEnabled, true)) {
        LoadBanner();
        if (ShowsBannerAutomatically()) {
            AdMediation::Current().DisplayBanner();
        }
    }
}

void AdvertSwitches::DisableBanner()
{
    if (std::exchange(_isBannerEnabled, false)) {
        // Clears _bannerShown if it is set; left true, it would make the next ShowBanner do
        // nothing.
        HideBanner();
        AdMediation::Current().DestroyBanner();
    }
}

void AdvertSwitches::ShowBanner()
{
    if (!std::exchange(_bannerShown, true)) {
        AdMediation::Current().DisplayBanner();
    }
}

void AdvertSwitches::HideBanner()
{
    if (std::exchange(_bannerShown, false)) {
        AdMediation::Current().HideBanner();
    }
}

bool AdvertSwitches::ShowsBannerAutomatically()
{
    return SDKConfig::GetConfigSafe(SDKConfig::BOOL_SHOW_BANNER_AUTOMATICALLY, true);
}

void AdvertSwitches::LoadInterstitial() const
{
    if (_isInterstitialEnabled) {
        RequestLoad(AdKind::Interstitial, QuilloxAdType::INTERSTITIAL, Hub::Interstitial::ON_AD_LOAD_REQUESTED,
                    Tracking::Interstitial::AD_INT_LOAD_REQUESTED);
    }
}

void AdvertSwitches::LoadBanner() const
{
    if (_isBannerEnabled) {
        RequestLoad(AdKind::Banner, QuilloxAdType::BANNER, Hub::Banner::ON_AD_LOAD_REQUESTED,
                    Tracking::Banner::AD_BANNER_LOAD_REQUESTED);
    }
}

void AdvertSwitches::LoadRewarded() const
{
    RequestLoad(AdKind::Rewarded, QuilloxAdType::REWARDED, Hub::Rewarded::ON_AD_LOAD_REQUESTED,
                Tracking::Rewarded::AD_REW_LOAD_REQUESTED);
}

}  // namespace sdk
