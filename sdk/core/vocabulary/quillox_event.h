/*
 * Names the hub's events as plain C strings, grouped by the part of the SDK they concern. The text
 * identifies the event, so sender and listener should both take it from here, as RequestLoad does
 * with Banner::ON_AD_LOAD_REQUESTED. Where a group has a PREFIX, its names repeat it in full, so
 * changing the PREFIX alone does not change them. The same constant name can stand in several
 * groups with different texts. Compare names as text, since == on two const char* compares
 * addresses.
 */
#pragma once

/// The names of the hub's events. What each carries is in payloads.h.
namespace sdk::QuilloxEvent {

inline constexpr const char* ON_SDK_READY = "OnSDKReady";

namespace Advertisement {
// These names share no prefix, so a test by prefix cannot pick out this group:
// ON_IMPRESSION_DATA_READY, for instance, is plain ImpressionDataReady.
inline constexpr const char* ON_SDK_INITIALIZED_EVENT = "OnMediationSdkInitializedEvent";
inline constexpr const char* USER_CONSENTED = "UserConsented";
inline constexpr const char* USER_DID_NOT_CONSENT = "UserDidNotConsent";
inline constexpr const char* ON_IMPRESSION_DATA_READY = "ImpressionDataReady";
}  // namespace Advertisement

namespace Advertisement::RewardHandling {
// A test for the Rewarded prefix MediationRV_ does not match this group: after MediationRV comes
// an H, not an underscore.
inline constexpr const char* PREFIX = "MediationRVHandle_";
// One event serves for both endings; RewardedResult::IsRewarded tells whether the reward was
// earned.
inline constexpr const char* ON_REWARDED_RESULTED = "MediationRVHandle_OnRewardedResulted";
}  // namespace Advertisement::RewardHandling

namespace Advertisement::Rewarded {
inline constexpr const char* PREFIX = "MediationRV_";
// RequestLoad sends this with a QuilloxAdInfo before it asks the mediation to load, so it marks
// the request and says nothing of the outcome.
inline constexpr const char* ON_AD_LOAD_REQUESTED = "MediationRV_OnAdLoadRequested";
inline constexpr const char* ON_JUST_BEFORE_AD_START = "MediationRV_OnJustBeforeAdStartEvent";
inline constexpr const char* ON_AD_LOADED_EVENT = "MediationRV_OnAdLoadedEvent";
inline constexpr const char* ON_AD_LOAD_FAILED_EVENT = "MediationRV_OnAdLoadFailedEvent";
inline constexpr const char* ON_AD_DISPLAYED_EVENT = "MediationRV_OnAdDisplayedEvent";
inline constexpr const char* ON_AD_DISPLAY_FAILED_EVENT = "MediationRV_OnAdDisplayFailedEvent";
inline constexpr const char* ON_AD_CLICKED_EVENT = "MediationRV_OnAdClickedEvent";
inline constexpr const char* ON_AD_REVENUE_PAID_EVENT = "MediationRV_OnAdRevenuePaidEvent";
inline constexpr const char* ON_AD_HIDDEN_EVENT = "MediationRV_OnAdHiddenEvent";
inline constexpr const char* ON_AD_RECEIVED_REWARD_EVENT = "MediationRV_OnAdReceivedRewardEvent";
}  // namespace Advertisement::Rewarded

namespace Advertisement::Interstitial {
// The endings are those of Rewarded, so MediationRV_OnAdLoadedEvent and
// MediationInt_OnAdLoadedEvent differ by prefix alone. ON_AD_RECEIVED_REWARD_EVENT has no
// counterpart here.
inline constexpr const char* PREFIX = "MediationInt_";
inline constexpr const char* ON_AD_LOAD_REQUESTED = "MediationInt_OnAdLoadRequested";
inline constexpr const char* ON_JUST_BEFORE_AD_START = "MediationInt_OnJustBeforeAdStartEvent";
inline constexpr const char* ON_AD_LOADED_EVENT = "MediationInt_OnAdLoadedEvent";
inline constexpr const char* ON_AD_LOAD_FAILED_EVENT = "MediationInt_OnAdLoadFailedEvent";
inline constexpr const char* ON_AD_DISPLAYED_EVENT = "MediationInt_OnAdDisplayedEvent";
inline constexpr const char* ON_AD_CLICKED_EVENT = "MediationInt_OnAdClickedEvent";
inline constexpr const char* ON_AD_HIDDEN_EVENT = "MediationInt_OnAdHiddenEvent";
inline constexpr const char* ON_AD_DISPLAY_FAILED_EVENT = "MediationInt_OnAdDisplayFailedEvent";
inline constexpr const char* ON_AD_REVENUE_PAID_EVENT = "MediationInt_OnAdRevenuePaidEvent";
}  // namespace Advertisement::Interstitial

namespace Advertisement::Banner {
// Banners have no names here for being displayed, hidden or failing to display, so code that
// handles all three kinds of advert alike cannot count on those events.
inline constexpr const char* PREFIX = "MediationBan_";
inline constexpr const char* ON_AD_LOAD_REQUESTED = "MediationBan_OnAdLoadRequested";
inline constexpr const char* ON_AD_LOADED_EVENT = "MediationBan_OnAdLoadedEvent";
inline constexpr const char* ON_AD_LOAD_FAILED_EVENT = "MediationBan_OnAdLoadFailedEvent";
inline constexpr const char* ON_AD_REVENUE_PAID_EVENT = "MediationBan_OnAdRevenuePaidEvent";
inline constexpr const char* ON_AD_CLICKED_EVENT = "MediationBan_OnAdClickedEvent";
}  // namespace Advertisement::Banner

namespace Engine {
inline constexpr const char* PREFIX = "Engine_";
inline constexpr const char* ON_AWAKE = "Engine_OnAwake";
inline constexpr const char* ON_START = "Engine_OnStart";
inline constexpr const char* ON_UPDATE = "Engine_OnUpdate";
inline constexpr const char* ON_LATE_UPDATE = "Engine_OnLateUpdate";
// Focus and pause each have two events, with the state in the name, so a listener that wants both
// states needs both names.
inline constexpr const char* ON_APPLICATION_RESUME = "Engine_OnApplicationResume";
inline constexpr const char* ON_APPLICATION_FOCUS_TRUE = "Engine_OnApplicationFocusTrue";
inline constexpr const char* ON_APPLICATION_FOCUS_FALSE = "Engine_OnApplicationFocusFalse";
inline constexpr const char* ON_APPLICATION_PAUSE_TRUE = "Engine_OnApplicationPauseTrue";
inline constexpr const char* ON_APPLICATION_PAUSE_FALSE = "Engine_OnApplicationPauseFalse";
inline constexpr const char* ON_APPLICATION_QUIT = "Engine_OnApplicationQuit";
}  // namespace Engine

namespace Engine::CoroutineRunner {
// This prefix itself begins with Engine_, so a test for Engine::PREFIX matches the runner's event
// as well.
inline constexpr const char* PREFIX = "Engine_CoroutineRunner_";
inline constexpr const char* ON_COROUTINE_RUNNER_READY = "Engine_CoroutineRunner_OnReady";
}  // namespace Engine::CoroutineRunner

namespace IPLocation {
inline constexpr const char* PREFIX = "IPLocation_";
inline constexpr const char* ON_OBTAINED = "IPLocation_OnObtained";
}  // namespace IPLocation

namespace SavedData {
// The text says UserData_, not SavedData_, which matters when searching a log.
inline constexpr const char* PREFIX = "UserData_";
/// Sent once a run, when a write of the saved data first fails.
inline constexpr const char* ON_WRITE_FAILED = "UserData_OnWriteFailed";
}  // namespace SavedData

namespace AppRating {
inline constexpr const char* PREFIX = "AppRating_";
inline constexpr const char* ON_RATE = "AppRating_OnRateEvent";
}  // namespace AppRating

namespace InternalAnalytics {
inline constexpr const char* PREFIX = "InternalAnalytic_";
inline constexpr const char* AD_STATUS = "InternalAnalytic_OnAdStatusEvent";
// Carries an AnalyticEvent, not the EventRequest of EVENT_OCCURED. A callback that takes the wrong
// one through a Payload gets an InvalidCastError, since Value::As wants the exact type.
inline constexpr const char* AD_ERROR = "InternalAnalytic_OnAdErrorEvent";
inline constexpr const char* AD_BANNER_START = "InternalAnalytic_OnAdBannerStart";
inline constexpr const char* AD_INT_START = "InternalAnalytic_OnAdIntStart";
inline constexpr const char* AD_REW_START = "InternalAnalytic_OnAdRewStart";
inline constexpr const char* AD_INT_OPP = "InternalAnalytic_OnAdIntOpp";
inline constexpr const char* AD_INT_G_OPP = "InternalAnalytic_OnAdIntGOpp";
inline constexpr const char* AD_INT_M_OPP = "InternalAnalytic_OnAdIntMOpp";
// Ends in OPP in capitals, where AD_INT_OPP ends in Opp, so neither text can be made from the
// other by swapping Int and Rew.
inline constexpr const char* AD_REW_OPP = "InternalAnalytic_OnAdRewOPP";
inline constexpr const char* ROAS = "InternalAnalytic_OnROASUpdateEvent";
inline constexpr const char* USER_PROPERTY_UPDATED = "InternalAnalytic_UserPropertyUpdated";
// Carries the event with its options still beside its data. The platform events below carry an
// AnalyticEvent, which has no field for options.
inline constexpr const char* EVENT_OCCURED = "InternalAnalytic_EventOccured";
inline constexpr const char* EVENT_OCCURED_FOR_PLATFORM = "InternalAnalytic_EventOccuredForPlatform_";
inline constexpr const char* EVENT_OCCURED_FOR_ALL_PLATFORMS = "InternalAnalytic_EventOccuredForAllPlatforms";
}  // namespace InternalAnalytics

namespace InternalAppTracking {
inline constexpr const char* PREFIX = "InternalAppTracking_";
inline constexpr const char* APP_TRACKER_ATT_RESULTED = "InternalAppTracking_ATTResulted";
inline constexpr const char* APP_TRACKER_INITIALIZED = "InternalAppTracking_AppTrackerInitialized";
inline constexpr const char* APP_TRACKER_CUSTOM_EVENT = "InternalAppTracking_AppTrackerCustomEvent";
// Carries a PurchaseRequest, with fields for transaction, currency and revenue, so it cannot be
// handled by a callback written for APP_TRACKER_CUSTOM_EVENT.
inline constexpr const char* APP_TRACKER_IAP_EVENT = "InternalAppTracking_AppTrackerIAPEvent";
}  // namespace InternalAppTracking

namespace Analytics {
inline constexpr const char* PREFIX = "Analytics_";
// Not the same event as ThirdParties::Firebase::ANALYTICS_INITIALIZED, whose text is
// FBase_AnalyticsInitialized.
inline constexpr const char* ANALYTICS_INITIALIZED = "Analytics_ANALYTICS_INITIALIZED";
}  // namespace Analytics

namespace RemoteConfig {
// RConf_ marks events; the binder's keys for remote configuration begin with RC_.
inline constexpr const char* PREFIX = "RConf_";
inline constexpr const char* FETCHING_STARTED = "RConf_FetchingStarted";
inline constexpr const char* FETCHING_COMPLETED = "RConf_FetchingCompleted";
}  // namespace RemoteConfig

namespace QualityTracking {
inline constexpr const char* PREFIX = "QT_";
inline constexpr const char* APP_READY_TO_INTERACT = "QT_AppReadyToInteract";
}  // namespace QualityTracking

namespace LevelTracking {
inline constexpr const char* PREFIX = "LT_";
inline constexpr const char* BEGIN_TRACKING = "LT_BeginTracking";
inline constexpr const char* FIRST_TOUCH = "LT_FirstTouch";
inline constexpr const char* END_TRACKING = "LT_EndTracking";
}  // namespace LevelTracking

namespace Consent {
// The same texts stand in SDKConstants::PrivacyEvents::Consent. They are separate constants, so a
// change here must be made there too if the two are to stay equal.
inline constexpr const char* PREFIX = "CONSENT_";
inline constexpr const char* PRIVACY_POLICY_OPENED = "CONSENT_PP_OPEN";
inline constexpr const char* ACCEPTED = "CONSENT_ACCEPTED";
inline constexpr const char* SHOWN = "CONSENT_SHOWN";
}  // namespace Consent

namespace ThirdParties::Firebase {
inline constexpr const char* PREFIX = "FBase_";
inline constexpr const char* INITIALIZED = "FBase_Initialized";
inline constexpr const char* INITIALIZATION_ERROR = "FBase_InitializationError";
// The text speaks of initialization, not fetching, so a log shows
// FBase_RemoteConfigInitializationStarted for this one.
inline constexpr const char* REMOTE_CONFIG_FECTHING_STARTED = "FBase_RemoteConfigInitializationStarted";
inline constexpr const char* REMOTE_CONFIG_INITIALIZED = "FBase_RemoteConfigInitialized";
inline constexpr const char* ANALYTICS_INITIALIZED = "FBase_AnalyticsInitialized";
}  // namespace ThirdParties::Firebase

namespace BackgroundHandling {
// A test for Engine::PREFIX does not match these, although Engine has pause and focus events of
// its own.
inline constexpr const char* PREFIX = "BGHANDLE_";
inline constexpr const char* APP_WENT_BACKGROUND = "BGHANDLE_OnBackground";
inline constexpr const char* APP_CAME_FOREGROUND = "BGHANDLE_OnForeground";
}  // namespace BackgroundHandling

}  // namespace sdk::QuilloxEvent
