/*
 * Brings ad mediation up in stages and connects it to the game through binder keys. EarlyBinder
 * comes first and gives the keys answers that merely log, besides the switches, which work at
 * once. Init waits for the tracking result before it creates the component; OnCreate then
 * subscribes to the service, reads the settings and starts the client. When the service reports
 * that it is initialised, OnSdkInitialized loads the first adverts, sets up the pacing and binds
 * the same keys to their real work.
 */
#include "sdk/integrations/adverts/mediation_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "sdk/integrations/adverts/advert_switches.h"
#include "sdk/integrations/adverts/banner_box.h"
#include "sdk/integrations/adverts/mediation_adapter.h"
#include "sdk/integrations/adverts/mediation_user_id.h"
#include "services/ad_mediation.h"

namespace sdk {
namespace {

using namespace QuilloxSDK::SDKQuery::Mediation;
using QuilloxSDK::FunctionBinder;
using services::AdMediation;
using TextPair = std::pair<const char*, const char*>;

/// Binder keys, with the names by which a call that comes too early is logged.
constexpr TextPair kEarlyActions[] = {
    {SHOW_INTERSTITIAL_AD, "ShowInterstitialAd"},
    {SHOW_GAPLESS_INTERSTITIAL_AD, "ShowInterstitialAdGapless"},
    {SHOW_BANNER_FIELD, "ShowBanner"},
    {HIDE_BANNER_FIELD, "HideBanner"},
    {SET_INTERSTITIAL_GAP_DURATION, "SetInterstitialGapDuration"},
    {SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "SetInterstitialGapDurationAfterRewarded"},
    {GET_INTERSTITIAL_GAP_DURATION, "GetInterstitialGapDuration"},
    {GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, "GetInterstitialGapDurationAfterRewarded"},
};
// Kept apart from the actions because the caller expects an answer; it is false until BindKeys has
// run.
constexpr TextPair kEarlyQuestions[] = {
    {IS_INTERSTITIAL_AD_IN_GAP, "IsInterstitialInGap"},
    {IS_INTERSTITIAL_AD_READY, "IsInterstitialAdReady"},
    {IS_REWARDED_AD_READY, "IsRewardedAdReady"},
};

/// Tells each advert network that the user is not a child.
constexpr TextPair kConsentMetaData[] = {
    {"tapjoy_coppa", "false"},
    {"EngineAds_coppa", "false"},
    {"Vungle_coppa", "false"},
    {"Pangle_COPPA", "0"},
    {"Meta_Mixed_Audience", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"AppLovin_AgeRestrictedUser", "false"},
};

/// Runs from the first binding to the end of the service's initialisation.
struct Stopwatch {
    // Taken at construction, so assigning a new Stopwatch restarts the measurement.
    double StartedAt = engine::Time::RealNow();
};

void LogTooEarly(const std::string& operation)
{
    engine::Log::Error("Called Before SDK Initialization : {}", operation);
}

void GiveConsent()
{
    // Passed as a callback to DoConsentRequiringAction, so it must not rely on running at a fixed
    // point of StartClient.
    AdMediation& client = AdMediation::Current();
    for (const auto& [key, value] : kConsentMetaData) {
        client.SetMetaData(key, value);
    }
    client.SetConsent(true);
    client.SetAdQualityConsent(true);
    // Leaves the loading of rewarded adverts to this code, which is why the handlers call
    // LoadRewarded after each close or failed show.
    client.SetManualRewardedLoading(true);
}

}  // namespace

void QuilloxIronSource::EarlyBinder()
{
    for (const TextPair& action : kEarlyActions) {
        // The name is copied into the callback, as the loop's reference does not outlive the loop.
        FunctionBinder::Bind(action.first, [name = action.second] { LogTooEarly(name); });
    }
    // Bound on its own because it takes the purpose, which is added to the log line.
    FunctionBinder::Bind(SHOW_REWARDED_AD,
                         [](const Value& purpose) { LogTooEarly("ShowRewardedAd : " + purpose.ToText()); });
    for (const TextPair& question : kEarlyQuestions) {
        FunctionBinder::Bind(question.first, [name = question.second] {
            LogTooEarly(name);
            return false;
        });
    }

    // These bindings are final: BindKeys does not touch them, since the switches need no running
    // service.
    AdvertSwitches& switches = AdvertSwitches::Current();
    FunctionBinder::Bind(DISABLE_BANNER_ADS, [&switches] { switches.DisableBanner(); });
    FunctionBinder::Bind(ENABLE_BANNER_ADS, [&switches] { switches.EnableBanner(); });
    FunctionBinder::Bind(DISABLE_INTERSTITIAL_ADS, [&switches] { switches.DisableInterstitial(); });
    FunctionBinder::Bind(ENABLE_INTERSTITIAL_ADS, [&switches] { switches.EnableInterstitial(); });
    FunctionBinder::Bind(ARE_INTERSTITIAL_ADS_DISABLED, [&switches] { return !switches.IsInterstitialEnabled(); });
    FunctionBinder::Bind(ARE_BANNER_ADS_DISABLED, [&switches] { return !switches.IsBannerEnabled(); });
    // Replaces any earlier reading, so the time counts from this call.
    engine::AppState<Stopwatch>() = {};
}

void QuilloxIronSource::Init()
{
    // Not held back until the tracking result, so that the height is noted at start-up and the
    // game can ask for it from then on.
    BannerBox::BindHeight();
    // Runs the callback at once if the result is already there, and otherwise when it arrives.
    // Until then there is no component, and the early bindings go on answering.
    QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::InternalAppTracking::APP_TRACKER_ATT_RESULTED, [] {
        engine::Node& node = engine::SceneRoot().AddChild("QuilloxIronSource");
        node.Add<QuilloxIronSource>();
        node.Add<BannerBox>();
    });
}

void QuilloxIronSource::OnCreate()
{
    // Comes before the subscriptions, so that a stored description cannot overwrite a newly loaded
    // one.
    RestoreLastRewarded();
    SubscribeToRewarded();
    SubscribeToInterstitial();
    SubscribeToBanner();
    // Subscribed before StartClient, or a quick initialisation could pass unnoticed.
    AdMediation::Current().Initialized.Add(this, &QuilloxIronSource::OnSdkInitialized);
    AdMediation::Current().ImpressionReady.Add(this, [](const services::AdImpression& impression) {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::Advertisement::ON_IMPRESSION_DATA_READY,
                                 QuilloxIronSourceAdapter::ConvertToQuilloxAdImpressionData(impression));
    });
    // The service is told of each pause and resume of the game.
    engine::Application::Current().PauseChanged.Add(
        this, [](bool paused) { AdMediation::Current().SetApplicationPaused(paused); });

    // Read first, because it is the fallback for the gap after a rewarded advert. Both can be
    // replaced when the remote configuration arrives.
    _intShowGap = SDKConfig::GetConfig<int>(SDKConfig::INT_INTERSTITIAL_SHOW_GAP);
    _intShowGapAfterRewarded =
        SDKConfig::GetConfigSafe(SDKConfig::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, _intShowGap);
    // May be empty; BackOff then uses its own fixed wait.
    _requestGaps = SDKConfig::GetConfigSafe<std::vector<int>>(SDKConfig::ARRAY_INT_AD_REQUEST_GAPS, {});
    StartClient();
}

void QuilloxIronSource::StartClient()
{
    using enum services::AdKind;
    AdMediation& client = AdMediation::Current();
    // The flag comes from the user's stored data and is read only here, so a change takes effect
    // at the next start of the client.
    if (UserData::LoadOrDefault(SDKConstants::UserSessionDataKeys::USER_MED_TEST_SUITE_STATUS, false)) {
        client.SetMetaData("is_test_suite", "enable");
    }
    client.SetMetaData("is_child_directed", "false");
    client.SetMetaData("Tapjoy_optOutAdvertisingID", "false");

    // Fetched once, so that the mediation client and the ad quality service get the same
    // identifier.
    const std::string userId = MediationUserId();
    client.SetPausesGame(true);
    client.SetUserId(userId);
    QuilloxSDK::DoConsentRequiringAction(GiveConsent);

    const auto appKey = SDKConfig::GetConfig<std::string>(SDKConfig::STR_IRON_SRC_APP_KEY_ANDROID);
    client.InitializeAdQuality(appKey, userId, services::LogLevel::Error);
    // Comes last, after the metadata and the user's identifier have been set. The work continues
    // in OnSdkInitialized.
    client.Initialize(appKey, {Rewarded, Interstitial, Banner});
}

void QuilloxIronSource::OnSdkInitialized()
{
    // Sent as whole milliseconds with the fraction cut off: 1.2345 seconds become 1234.
    const double seconds = engine::Time::RealNow() - engine::AppState<Stopwatch>().StartedAt;
    QuilloxSDK::SendAnalyticEvent(SDKConstants::AdTrackingEvents::AD_MED_SDK_INITIALIZED,
                                  {{"elapsedMilliseconds", static_cast<std::int64_t>(seconds * 1000)}});
    RequestFirstAdverts();
    // Both pacing steps precede BindKeys, so that no request from the game can reach a pipeline
    // that still lacks its conditions.
    StartInterstitialPacing();
    StartRewardedPacing();
    BindKeys();
    // The fetch may already be complete and the handler run at once, so the gap timer has to be
    // set up before this.
    QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED,
                                  {this, &QuilloxIronSource::OnRCFetchCompleted});
    // Announced last, when the keys already do their real work and a listener can use them
    // straight away.
    QuilloxSDK::SendSDKEvent(QuilloxEvent::Advertisement::ON_SDK_INITIALIZED_EVENT);
}

void QuilloxIronSource::RequestFirstAdverts()
{
    // The retry callbacks are set before the first loads, so that a load which fails quickly finds
    // its timer ready.
    _bannerRetry.RequestTimer.SetOnComplete([] { AdvertSwitches::Current().LoadBanner(); });
    _interstitialRetry.RequestTimer.SetOnComplete([] { AdvertSwitches::Current().LoadInterstitial(); });
    _rewardedRetry.RequestTimer.SetOnComplete([] { AdvertSwitches::Current().LoadRewarded(); });

    AdvertSwitches& switches = AdvertSwitches::Current();
    switches.LoadRewarded();
    // The banner starts out hidden and is shown below only if it is enabled and set to appear by
    // itself; otherwise the game has to ask for it.
    switches.HideBanner();
    switches.LoadInterstitial();
    switches.LoadBanner();
    if (switches.IsBannerEnabled() && AdvertSwitches::ShowsBannerAutomatically()) {
        switches.ShowBanner();
    }
}

void QuilloxIronSource::BindKeys()
{
    // The binder outlives the scene, so what it keeps must notice when this component is gone.
    const engine::Ref self(this);
    // Goes through the pipeline that waits for the gap. The source travels on to the advert's
    // record and to the service as the placement.
    FunctionBinder::Bind(SHOW_INTERSTITIAL_AD, [self](const Value& source) {
        self->RequestInterstitial(source.ToText(), self->_interstitialPipeline);
    });
    // Skips the gap but still needs a loaded advert and the interstitial switch.
    FunctionBinder::Bind(SHOW_GAPLESS_INTERSTITIAL_AD, [self](const Value& source) {
        self->RequestInterstitial(source.ToText(), self->_noTouchInterstitialPipeline);
    });
    FunctionBinder::Bind(SHOW_REWARDED_AD, [self](const Value& purpose) { self->ShowRewarded(purpose.ToText()); });
    FunctionBinder::Bind(SHOW_BANNER_FIELD, [] { AdvertSwitches::Current().ShowBanner(); });
    FunctionBinder::Bind(HIDE_BANNER_FIELD, [] { AdvertSwitches::Current().HideBanner(); });
    FunctionBinder::Bind(SET_INTERSTITIAL_GAP_DURATION,
                         [self](int seconds) { self->SetInterstitialGapDuration(seconds); });
    FunctionBinder::Bind(SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION,
                         [self](int seconds) { self->SetInterstitialGapDurationAfterRewarded(seconds); });
    // Reads the member at each call, so that it answers values set later by the game or the remote
    // configuration.
    FunctionBinder::Bind(GET_INTERSTITIAL_GAP_DURATION, [self] { return self->_intShowGap; });
    FunctionBinder::Bind(GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION,
                         [self] { return self->_intShowGapAfterRewarded; });
    FunctionBinder::Bind(IS_INTERSTITIAL_AD_IN_GAP, [self] { return !self->_interstitialShowGapTimer.IsDone(); });
    // Needs no reference to the component, since this check asks the service alone; the rewarded
    // one below also depends on the component's guard timer.
    FunctionBinder::Bind(IS_INTERSTITIAL_AD_READY, &IsInterstitialReady);
    FunctionBinder::Bind(IS_REWARDED_AD_READY, [self] { return self->IsRewardedReady(); });
}

}  // namespace sdk
