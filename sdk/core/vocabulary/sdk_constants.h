/*
 * Gathers the strings that name events for analytics and the keys of stored data. The advert and
 * consent groups are event names, AnalyticPlatforms names the back-ends, and the other groups are
 * store keys. The hub's names are separate, and one step can use both: RequestLoad sends a
 * QuilloxEvent to the hub and then the matching load request name from here to analytics. The text
 * is the identity of what it names, so after a change a value stored under the old key is not
 * found under the new one.
 */
#pragma once

/// The names of analytics events, and the keys of the three stores.
namespace sdk::SDKConstants {

namespace AdTrackingEvents {
inline constexpr const char* AD_MED_SDK_INITIALIZED = "AD_MED_SDK_INITIALIZED";

namespace Interstitial {
// The constants and their texts order the words differently: START_INT is AD_INT_START. G_OPP_INT
// and M_OPP_INT are written GOPP and MOPP, without an inner underscore.
inline constexpr const char* START_INT = "AD_INT_START";
inline constexpr const char* OPP_INT = "AD_INT_OPP";
inline constexpr const char* G_OPP_INT = "AD_INT_GOPP";
inline constexpr const char* M_OPP_INT = "AD_INT_MOPP";
// AdvertSwitches::LoadInterstitial sends this after the call to load, and only while interstitials
// are enabled.
inline constexpr const char* AD_INT_LOAD_REQUESTED = "AD_INT_LOAD_REQUESTED";
inline constexpr const char* AD_INT_LOADED = "AD_INT_LOADED";
inline constexpr const char* AD_INT_DISPLAYED = "AD_INT_DISPLAYED";
inline constexpr const char* AD_INT_CLICKED = "AD_INT_CLICKED";
inline constexpr const char* AD_INT_REVENUE_PAID = "AD_INT_REVENUE_PAID";
inline constexpr const char* AD_INT_NO_FILL = "AD_INT_NO_FILL";
inline constexpr const char* AD_INT_HIDDEN = "AD_INT_HIDDEN";
}  // namespace Interstitial

namespace Rewarded {
inline constexpr const char* START_REW = "AD_REW_START";
inline constexpr const char* OPP_REW = "AD_REW_OPP";
inline constexpr const char* AD_REW_LOAD_REQUESTED = "AD_REW_LOAD_REQUESTED";
inline constexpr const char* AD_REW_LOADED = "AD_REW_LOADED";
inline constexpr const char* AD_REW_DISPLAYED = "AD_REW_DISPLAYED";
inline constexpr const char* AD_REW_CLICKED = "AD_REW_CLICKED";
inline constexpr const char* AD_REW_REVENUE_PAID = "AD_REW_REVENUE_PAID";
inline constexpr const char* AD_REW_NO_FILL = "AD_REW_NO_FILL";
inline constexpr const char* AD_REW_HIDDEN = "AD_REW_HIDDEN";
}  // namespace Rewarded

namespace Banner {
inline constexpr const char* START_BANNER = "AD_BANNER_START";
inline constexpr const char* AD_BANNER_LOAD_REQUESTED = "AD_BANNER_LOAD_REQUESTED";
inline constexpr const char* AD_BANNER_LOADED = "AD_BANNER_LOADED";
inline constexpr const char* AD_BANNER_CLICKED = "AD_BANNER_CLICKED";
inline constexpr const char* AD_BANNER_DISPLAYED = "AD_BANNER_DISPLAYED";
// This text ends in _EVENT, unlike AD_INT_REVENUE_PAID and AD_REW_REVENUE_PAID, so it cannot be
// built by swapping the kind of advert.
inline constexpr const char* AD_BANNER_REVENUE_PAID_EVENT = "AD_BANNER_REVENUE_PAID_EVENT";
}  // namespace Banner
}  // namespace AdTrackingEvents

namespace PrivacyEvents::Consent {
// Equal to the texts of QuilloxEvent::Consent, so the string alone does not tell a hub event from
// an analytics event.
inline constexpr const char* PREFIX = "CONSENT_";
inline constexpr const char* PRIVACY_POLICY_OPENED = "CONSENT_PP_OPEN";
inline constexpr const char* ACCEPTED = "CONSENT_ACCEPTED";
inline constexpr const char* SHOWN = "CONSENT_SHOWN";
}  // namespace PrivacyEvents::Consent

namespace AnalyticPlatforms {
// For example, EventOptions::SelectedPlatforms({FIREBASE}) gives a record whose one option holds a
// list with the text FIREBASE.
inline constexpr const char* FIREBASE = "FIREBASE";
inline constexpr const char* GAME_ANALYTICS = "GAME_ANALYTICS";
}  // namespace AnalyticPlatforms

namespace UserSessionDataKeys {
inline constexpr const char* INT_SHOW_COUNT = "INT_SHOW_COUNT";
inline constexpr const char* REW_SHOW_COUNT = "REW_SHOW_COUNT";
inline constexpr const char* USER_MED_TEST_SUITE_STATUS = "USER_MED_TEST_SUITE_STATUS";
// The text is USER_SESSION_EVENT_COUNT, so searching stored data for TOTAL_EVENT_COUNT finds
// nothing.
inline constexpr const char* TOTAL_EVENT_COUNT = "USER_SESSION_EVENT_COUNT";
}  // namespace UserSessionDataKeys

namespace UserDataKeys {
inline constexpr const char* USER_CONSENT = "USER_CONSENT";
inline constexpr const char* USER_COUNTRY = "USER_COUNTRY";
inline constexpr const char* USER_APP_WISE_UID = "USER_APP_WISE_UID";
inline constexpr const char* USER_FIRST_OPEN_DATE = "USER_FIRST_OPEN_DATE";
inline constexpr const char* USER_DAY_ONE_CONVERSION_FINALIZED = "USER_DAY_ONE_CONVERSION_FINALIZED";
// A pattern, not a finished key: {0} is a placeholder in the form that fmt takes. Filled in with
// 2, it gives USER_CONVERSION_VALUES_2_IN_MATRIX.
inline constexpr const char* USER_CONVERSION_VALUES_X_IN_MATRIX = "USER_CONVERSION_VALUES_{0}_IN_MATRIX";
// Shares TL_ with the user properties below but stands outside their group, so the prefix does not
// mark a user property.
inline constexpr const char* USER_CONFIG_IN_CACHE = "TL_ConfigInCache";
inline constexpr const char* USER_LEVEL = "USER_LEVEL";
}  // namespace UserDataKeys

namespace UserDataKeys::UserProperties {
// The one text in this group that does not begin with TL_.
inline constexpr const char* USER_SESSION_COUNT = "SDK_USER_SESSION_COUNT";
inline constexpr const char* USER_INT_START_COUNT = "TL_count_INT";
// Rewarded is REW in the constants but RV in the texts, here and in EST_LTV_REW.
inline constexpr const char* USER_REW_START_COUNT = "TL_count_RV";
inline constexpr const char* USER_TRACKER_TOKEN = "TL_Tracker";
inline constexpr const char* USER_TRACKER_NAME = "TL_TrackerName";
inline constexpr const char* USER_TRACKER_UID = "TL_UID";
inline constexpr const char* USER_TRACKER_CAMPAIGN = "TL_Campaign";
inline constexpr const char* USER_CONVERSION_VALUE = "TL_ConversionValue";
inline constexpr const char* USER_CONFIG_APPLIED = "TL_ConfigApplied";
inline constexpr const char* USER_CAN_GATHER_INFORMATION = "TL_CGI";
inline constexpr const char* EST_LTV_INT = "TL_estLTV_INT";
inline constexpr const char* EST_LTV_REW = "TL_estLTV_RV";
inline constexpr const char* EST_LTV_BANNER = "TL_estLTV_Banner";
inline constexpr const char* EST_LTV_ALL = "TL_estLTV_ALL";
}  // namespace UserDataKeys::UserProperties

namespace Location {
// QuilloxEvent::IPLocation has the same prefix for its event, so IPLocation_ alone does not tell a
// store key from an event name.
inline constexpr const char* PREFIX = "IPLocation_";
inline constexpr const char* USER_LOCATION = "IPLocation_UserLocation";
}  // namespace Location

namespace GlobalDataKeys::LevelTracking {
inline constexpr const char* PREFIX = "QuilloxLT_";
inline constexpr const char* LEVEL_INDEX = "QuilloxLT_LevelIndex";
inline constexpr const char* LEVEL_TAG = "QuilloxLT_LevelTag";
}  // namespace GlobalDataKeys::LevelTracking

namespace GlobalDataKeys::QuilloxQualityTracking {
// Longer than the QT_ of the quality events, so a test for one prefix does not match the other.
inline constexpr const char* PREFIX = "QuilloxQT_";
inline constexpr const char* USER_FIRST_TOUCH_TIME = "QuilloxQT_UserFirstTouchTime";
inline constexpr const char* SUBSYSTEM_REGISTRATION_DATE_TIME = "QuilloxQT_SubsystemRegistrationDateTime";
inline constexpr const char* ASSEMBLY_LOAD_DATE_TIME = "QuilloxQT_AssemblyLoadDateTime";
inline constexpr const char* BEFORE_SPLASH_SCREEN_DATE_TIME = "QuilloxQT_BeforeSplashScreenLoadDateTime";
inline constexpr const char* BEFORE_SCENE_LOAD_DATE_TIME = "QuilloxQT_BeforeSceneLoadDateTime";
inline constexpr const char* AFTER_SCENE_LOAD_DATE_TIME = "QuilloxQT_AfterSceneLoadDateTime";
inline constexpr const char* RC_FETCHING_START_DATE_TIME = "QuilloxQT_RC_FetchingStartDateTime";
inline constexpr const char* RC_FETCHING_COMPLETE_DATE_TIME = "QuilloxQT_RC_FetchingCompletedDateTime";
// Unlike the keys above it, this one names a duration, not a date and time.
inline constexpr const char* RC_FETCHING_DURATION = "QuilloxQT_RC_FetchingDuration";
}  // namespace GlobalDataKeys::QuilloxQualityTracking

}  // namespace sdk::SDKConstants
