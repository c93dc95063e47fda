/*
 * Lists the functions that start the integrations, each paired with the engine phase it belongs
 * to. The services are taken in two steps: the early binders stand in AfterCodeLoaded, and the
 * initializers of the advert, attribution and analytics services follow in BeforeSceneLoad. The
 * remote configuration is spread wider, with its request sent in the first phase and its runtime
 * instance created in the last, so that the download can overlap the rest of the startup.
 */
#include "sdk/integrations/startup.h"

#include "sdk/integrations/adverts/in_scene_advert_wrapper.h"
#include "sdk/integrations/adverts/mediation_wrapper.h"
#include "sdk/integrations/analytics/attribution_wrapper.h"
#include "sdk/integrations/analytics/hosted_service_wrapper.h"
#include "sdk/integrations/analytics/quillox_ganalytics.h"
#include "sdk/integrations/analytics/social_wrapper.h"
#include "sdk/integrations/diagnostics/anr_detector.h"
#include "sdk/integrations/diagnostics/event_forwarder.h"
#include "sdk/integrations/remote_config/hosted_remote_config.h"
#include "sdk/integrations/remote_config/quillox_remote_config.h"
#include "sdk/integrations/remote_config/rc_value_self_check.h"
#include "sdk/integrations/remote_config/remote_config_runtime.h"

namespace sdk {

std::vector<engine::StartupHook> IntegrationStartupHooks()
{
    using enum engine::StartupPhase;
    using remoteconfig::RemoteConfigRuntime;
    using remoteconfig::RuntimeInitializationTimer;
    // Order matters inside a phase as well as between phases. Each phase opens with its Record
    // entry, which puts the timer's mark ahead of the integrations' other hooks; a new hook
    // belongs below it. Two different classes are called QuilloxRemoteConfig: the plain name is
    // the one in sdk, the qualified name the one in sdk::remoteconfig, and both have entries here,
    // so dropping the qualifier would bind the wrong one.
    return {
        {SubsystemRegistration, RuntimeInitializationTimer::Record<SubsystemRegistration>},
        {SubsystemRegistration, RemoteConfigRuntime::SendRequest},
        {SubsystemRegistration, GA_RC_TestScript::Init},

        {AfterCodeLoaded, RuntimeInitializationTimer::Record<AfterCodeLoaded>},
        {AfterCodeLoaded, EventForwarder::Initialize},
        {AfterCodeLoaded, QuilloxIronSource::EarlyBinder},
        {AfterCodeLoaded, QuilloxAdjust::BindTracker},
        {AfterCodeLoaded, QuilloxFirebase::BindAnalyticsEarly},
        {AfterCodeLoaded, QuilloxFirebase::BindFireStoreEarly},
        {AfterCodeLoaded, QuilloxFirebase::BindRemoteConfigEarly},
        {AfterCodeLoaded, QuilloxRemoteConfig::Initialize},
        // Bound last, so that a game which has to start on its defaults reads them without an error for each.
        {AfterCodeLoaded, remoteconfig::QuilloxRemoteConfig::BindRemoteConfigEarly},
        {AfterCodeLoaded, remoteconfig::RCValueTest::Run},

        {BeforeSplashScreen, RuntimeInitializationTimer::Record<BeforeSplashScreen>},

        {BeforeSceneLoad, RuntimeInitializationTimer::Record<BeforeSceneLoad>},
        {BeforeSceneLoad, ANRDetector::Init},
        {BeforeSceneLoad, QuilloxAdjust::Initialize},
        {BeforeSceneLoad, QuilloxGAnalytics::Initialize},
        {BeforeSceneLoad, QuilloxFirebase::InitializeApp},
        {BeforeSceneLoad, QuilloxAnzuSDK::Initialize},
        {BeforeSceneLoad, QuilloxFacebook::InitializeApp},
        {BeforeSceneLoad, QuilloxIronSource::Init},

        {AfterSceneLoad, RuntimeInitializationTimer::Record<AfterSceneLoad>},
        {AfterSceneLoad, remoteconfig::QuilloxRemoteConfig::Init},
        {AfterSceneLoad, RemoteConfigRuntime::CreateInstance},
    };
}

}  // namespace sdk
