/*
 * Gives the game plain functions for analytics, app tracking, remote configuration, consent and
 * location. Notifications go out as hub events, which are merely marked as emitted when nobody
 * listens. Questions and commands go through FunctionBinder, which throws when no callable with
 * that number of arguments is bound. So the tracking calls work without a receiver, but the others
 * need their module to have bound its keys first.
 */
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk::QuilloxSDK {

void SendAnalyticEvent(std::string eventName, Parameters data, Parameters options)
{
    SendSDKEvent(QuilloxEvent::InternalAnalytics::EVENT_OCCURED,
                 EventRequest{std::move(eventName), std::move(data), std::move(options)});
}

void SendAppTrackingEvent(std::string eventToken, Parameters data, Parameters options)
{
    SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_CUSTOM_EVENT,
                 EventRequest{std::move(eventToken), std::move(data), std::move(options)});
}

void SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue, std::string currency,
                          Parameters parameters, Parameters options)
{
    // The request takes the currency before the revenue, the reverse of this function's
    // parameters.
    SendSDKEvent(QuilloxEvent::InternalAppTracking::APP_TRACKER_IAP_EVENT,
                 PurchaseRequest{std::move(eventToken), std::move(transactionID), std::move(currency), revenue,
                                 std::move(parameters), std::move(options)});
}

void UpdateUserProperty(const std::string& propertyName, const Value& value)
{
    // Nothing is stored here. The analytics router saves a property only when
    // USER_PROPERTY_UPDATED arrives.
    FunctionBinder::Run(SDKQuery::Analytics::UPDATE_USER_PROPERTY, propertyName, value);
}

void TrackLevelStart()
{
    SendSDKEvent(QuilloxEvent::LevelTracking::BEGIN_TRACKING);
}

void TrackLevelEnd()
{
    SendSDKEvent(QuilloxEvent::LevelTracking::END_TRACKING);
}

void TrackAppBecameAvailableToInteract()
{
    SendSDKEvent(QuilloxEvent::QualityTracking::APP_READY_TO_INTERACT);
}

void ShowRateUs()
{
    SendSDKEvent(QuilloxEvent::AppRating::ON_RATE);
}

std::string RC_GetString(const std::string& key, const std::string& defaultValue)
{
    // In this and the other RC_ functions the default is handed to the bound function, which
    // decides when to use it. If none is bound the call throws and does not fall back on the
    // default. The answer must have exactly the type asked for, so an int does not serve
    // RC_GetLong.
    return FunctionBinder::Get<std::string>(SDKQuery::RemoteConfig::GET_STRING, key, defaultValue);
}

int RC_GetInt(const std::string& key, int defaultValue)
{
    return FunctionBinder::Get<int>(SDKQuery::RemoteConfig::GET_INT, key, defaultValue);
}

long RC_GetLong(const std::string& key, long defaultValue)
{
    return FunctionBinder::Get<long>(SDKQuery::RemoteConfig::GET_LONG, key, defaultValue);
}

float RC_GetFloat(const std::string& key, float defaultValue)
{
    return FunctionBinder::Get<float>(SDKQuery::RemoteConfig::GET_FLOAT, key, defaultValue);
}

double RC_GetDouble(const std::string& key, double defaultValue)
{
    return FunctionBinder::Get<double>(SDKQuery::RemoteConfig::GET_DOUBLE, key, defaultValue);
}

bool RC_GetBool(const std::string& key, bool defaultValue)
{
    return FunctionBinder::Get<bool>(SDKQuery::RemoteConfig::GET_BOOL, key, defaultValue);
}

void GetRemoteDocument(bool forceServerFetching, const DocumentCallback& callback, const std::vector<std::string>& path)
{
    // The bound action takes the path first and the flag last, the reverse of the order here.
    FunctionBinder::Run(SDKQuery::RemoteDocument::GET_DOCUMENT, path, callback, forceServerFetching);
}

void DoConsentRequiringAction(const Listener& onConsented)
{
    FunctionBinder::Run(SDKQuery::Privacy::CONSENT_CHECK_ACTION, onConsented);
}

std::string GetCountry()
{
    return FunctionBinder::Get<std::string>(SDKQuery::IPLocation::GET_IP_LOCATION);
}

void GetCountry(std::function<void(const std::string&)> onObtained)
{
    // The country is asked for when the report runs, not when it is registered, because the
    // function may have no answer until ON_OBTAINED. If that event has already been emitted the
    // report runs at once, inside this call; otherwise it stays registered and runs at each later
    // send without data.
    const auto report = [onObtained = std::move(onObtained)] {
        if (onObtained) {
            onObtained(GetCountry());
        }
    };
    DoIfOrWhenOccured(QuilloxEvent::IPLocation::ON_OBTAINED, {AppOwner(), report});
}

ICoroutineRunner* CoroutineRunner()
{
    return FunctionBinder::Get<ICoroutineRunner*>(SDKQuery::Coroutines::GET_COROUTINE_RUNNER);
}

std::vector<std::string> CsvToStringArray(const std::string& commaSeparatedValues)
{
    // Expects every field in quotes: "a","b,c" loses its outer quotes and is then split at the
    // quote-comma-quote between fields, which gives a and b,c. The comma inside a field survives.
    // An unquoted a,b has no such separator and stays one element.
    return StringUtilities::Split(StringUtilities::Trim(commaSeparatedValues, "\""), "\",\"");
}

}  // namespace sdk::QuilloxSDK
