#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/payloads.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace engine {
class Camera;
}

namespace sdk {
class ICoroutineRunner;
}

/// All that a game asks of the SDK. Nothing here does the work itself: each operation sends a hub event or calls what
/// a module has bound, and throws KeyNotFoundError if nothing is bound unless it says otherwise.
namespace sdk::QuilloxSDK {

// Adverts.

/// With no advert service, reports the advert as hidden at once.
void ShowInterstitialAd(const std::optional<std::string>& impressionSource = {});
void ShowInterstitialAdGapless(const std::optional<std::string>& impressionSource = {});
/// The outcome arrives as ON_REWARDED_RESULTED. Ask IsRewardedAdReady first: if none is, nothing at all happens.
void ShowRewardedAd(const std::string& watchingFor);
bool IsRewardedAdReady();
bool IsInterstitialAdReady();
bool IsInterstitialInGap();
bool AreInterstitialAdsDisabled();
bool AreBannerAdsDisabled();
void EnableInterstitial();
void DisableInterstitial();
void EnableBanner();
void DisableBanner();
/// Does nothing with no advert service.
void ShowBanner();
/// Does nothing with no advert service.
void HideBanner();
/// Gaps are in seconds.
void SetInterstitialGapDuration(int duration);
void SetInterstitialGapDurationAfterRewarded(int duration);
int GetInterstitialGapDuration();
int GetInterstitialGapDurationAfterRewarded();
float GetBannerHeight(bool scaled);
/// The camera that in-scene adverts are seen through, or none.
void SetActiveCamera(engine::Ref<engine::Camera> camera);
void ToggleInGameAdsDebug(const Value& animatedTextureArray, bool toggle);

// Analytics, attribution and tracking. For the options see EventOptions.

void SendAnalyticEvent(std::string eventName, Parameters data = {}, Parameters options = {});
void SendAppTrackingEvent(std::string eventToken, Parameters data = {}, Parameters options = {});
void SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue, std::string currency,
                          Parameters parameters = {}, Parameters options = {});
void UpdateUserProperty(const std::string& propertyName, const Value& value);
void TrackLevelStart();
void TrackLevelEnd();
void TrackAppBecameAvailableToInteract();
void ShowRateUs();

// Remote values. One of another type than asked for throws InvalidCastError.

std::string RC_GetString(const std::string& key, const std::string& defaultValue);
int RC_GetInt(const std::string& key, int defaultValue);
long RC_GetLong(const std::string& key, long defaultValue);
float RC_GetFloat(const std::string& key, float defaultValue);
double RC_GetDouble(const std::string& key, double defaultValue);
bool RC_GetBool(const std::string& key, bool defaultValue);
void GetRemoteDocument(bool forceServerFetching, const DocumentCallback& callback,
                       const std::vector<std::string>& path);

// Other services.

/// Runs the action now if the user has consented, and otherwise once they have.
void DoConsentRequiringAction(const Listener& onConsented);
/// The country code, or "NOT-SET".
std::string GetCountry();
/// Calls back now if the lookup has ended, and otherwise when it does.
void GetCountry(std::function<void(const std::string&)> onObtained);
/// The shared runner of delayed actions; see runtime/coroutine_runner.h.
ICoroutineRunner* CoroutineRunner();
/// Splits a line of items that are each in double quotes.
std::vector<std::string> CsvToStringArray(const std::string& commaSeparatedValues);

// The log. A format names its arguments as {0}, {1} and so on.

void Log(const std::string& message);
void Log(const std::string& label, const std::string& message);
void LogFormat(const std::string& format, const ValueList& args);
void LogFormat(const std::string& label, const std::string& format, const ValueList& args);
void LogObjectAsJson(const std::string& label, const Value& objectToSerialize);
void LogError(const std::string& message);
void LogError(const std::string& label, const std::string& message);
void LogErrorFormat(const std::string& format, const ValueList& args);
void LogErrorFormat(const std::string& label, const std::string& format, const ValueList& args);

}  // namespace sdk::QuilloxSDK
