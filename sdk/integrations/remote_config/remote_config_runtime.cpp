/*
 * Fetches the configuration document during start-up and settles which document, if any, is
 * applied. SendRequest leaves the connection number in application state, since no component
 * exists yet; CreateInstance later adds the component, which polls that connection on each update.
 * A good answer in time is cached, reported and applied. After 12 seconds, or after a bad answer
 * in time, the cached document is used, and without one completion is announced at once. A good
 * answer after the deadline is just stored for the next start, so the component hands on at most
 * one document.
 */
#include "sdk/integrations/remote_config/remote_config_runtime.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/node.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/values/json.h"
#include "sdk/integrations/remote_config/native_connector.h"
#include "sdk/integrations/remote_config/quillox_remote_config.h"
#include "sdk/integrations/shared/platform_names.h"
#include "sdk/integrations/shared/server_connection.h"

namespace sdk::remoteconfig {
namespace {

using engine::Log;
using engine::Preferences;

/// The same on the configuration server and, for the status report, on the logging server.
constexpr const char* kPath = "/tesmir_ad_hoc";
constexpr int kStatusOk = 200;

/// The request leaves before there is a scene to hold the component.
struct SentRequest {
    std::optional<int> Number;
};

}  // namespace

void RuntimeInitializationTimer::RecordNow(engine::StartupPhase phase)
{
    engine::AppState<RuntimeInitializationTimer>()._times[phase] = static_cast<float>(engine::Time::RealNow());
}

Value RuntimeInitializationTimer::TimeOf(engine::StartupPhase phase)
{
    const auto& times = engine::AppState<RuntimeInitializationTimer>()._times;
    return times.contains(phase) ? Value(times.at(phase)) : Value();
}

void RemoteConfigRuntime::SendRequest()
{
    if (const std::string& server = engine::Settings::Current().RemoteConfigUrl; !server.empty()) {
        engine::AppState<SentRequest>().Number = NativeConnector::SendRequest(server + kPath);
    }
}

void RemoteConfigRuntime::CreateInstance()
{
    if (!_instance && engine::AppState<SentRequest>().Number) {
        engine::SceneRoot().AddChild("RemoteConfigRuntime").Add<RemoteConfigRuntime>();
    }
}

void RemoteConfigRuntime::OnCreate()
{
    // A second component leaves before it registers a listener, so one instance does the polling.
    if (_instance) {
        Node().Destroy();
        return;
    }
    _instance = this;
    _nativeConnectionNum = engine::AppState<SentRequest>().Number.value_or(0);
    QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, {this, &RemoteConfigRuntime::CheckRCTimer});
}

void RemoteConfigRuntime::CheckRCTimer()
{
    // The deadline is looked at first: an answer that is first seen at 12.1 seconds finds the
    // cache chosen, and a later update just stores it. Once _justSaveToCache is set this branch is
    // closed, and polling goes on until status 200; other codes are waited out.
    if (!_justSaveToCache && engine::Time::RealNow() > MaxRCFetchDuration) {
        OnDeadline();
    } else if (NativeConnector::ReadRequestStatusCode(_nativeConnectionNum) == kStatusOk) {
        OnAnswer();
    }
}

void RemoteConfigRuntime::OnDeadline()
{
    _justSaveToCache = true;
    if (Preferences::Has(kCacheKey)) {
        Log::Info("Maximum RC Fetch Duration Reached. Applying Remote Config From Local Cache");
        ApplyCache();
    } else {
        Log::Error("Maximum RC Fetch Duration Reached. No Local Cache Found");
        QuilloxSDK::SendSDKEvent(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED);
    }
}

void RemoteConfigRuntime::OnAnswer()
{
    // Both are read before a payload is built, because BuildStatusPayload reports them; at the
    // deadline they are still empty.
    _countryCode = NativeConnector::ReadRequestHeader(_nativeConnectionNum, "X-Country-Code");
    _kvFetchDuration = NativeConnector::ReadRequestHeader(_nativeConnectionNum, "X-KV-Fetch-Duration");
    const std::string document = NativeConnector::ReadRequestResponseData(_nativeConnectionNum);
    Log::Info("Quillox RC Fetch Time: {} seconds", NativeConnector::ReadRequestDuration(_nativeConnectionNum));
    // Ends the polling for good and bad answers alike, so the deadline can no longer step in and
    // OnBadDocument has to fall back by itself.
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &RemoteConfigRuntime::CheckRCTimer});

    // A hotel's sign-in page has status 200 too, and must not replace the last good document.
    try {
        // Parsed just for the exception; OnRCFetched parses the text again.
        ParsePackages(document);
    } catch (const ValueError& error) {
        OnBadDocument(error.what());
        return;
    }
    // Written for late answers too, which is how the next start gets a newer cache.
    Preferences::Set(kCacheKey, document);
    Preferences::Save();
    if (!_justSaveToCache) {
        ReportFetch();
        QuilloxRemoteConfig::OnRCFetched(document);
    }
}

void RemoteConfigRuntime::OnBadDocument(const std::string& reason)
{
    Log::Error("The remote configuration is not a list of packages: {}", reason);
    // The deadline has already turned to the cache or announced completion.
    if (_justSaveToCache) {
        return;
    }
    if (Preferences::Has(kCacheKey)) {
        ApplyCache();
    } else {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::RemoteConfig::FETCHING_COMPLETED);
    }
}

void RemoteConfigRuntime::ApplyCache()
{
    Parameters payload = BuildStatusPayload();
    // Replaces the false that BuildStatusPayload puts there for a fresh document.
    payload.Set("IsFetchedFromLocalCache", true);
    QuilloxSDK::SendAnalyticEvent("ApplyingLocalRC", std::move(payload));
    QuilloxRemoteConfig::OnRCFetched(Preferences::Get(kCacheKey));
}

void RemoteConfigRuntime::ReportFetch()
{
    Parameters payload = BuildStatusPayload();
    payload.Set("EventName", "RemoteConfigFetchStatus");
    // A failed report is logged and goes no further, since the analytic event and the document
    // itself still have to follow. The JSON is made before the payload is moved away.
    try {
        ServerConnection().SendData(kPath, SerializingUtility::ToJson(payload));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    QuilloxSDK::SendAnalyticEvent("RcFetchDuration", std::move(payload));
}

Parameters RemoteConfigRuntime::BuildStatusPayload() const
{
    using enum engine::StartupPhase;
    const auto timeOf = RuntimeInitializationTimer::TimeOf;
    const engine::DeviceInfo& device = engine::Device::Info();
    // FetchStartTime and SubSystemRegistrationTime hold the same reading; a phase that has not run
    // gives null.
    return {
        {"GameIdentifier", device.ApplicationId},
        {"Platform", kPlatformName},
        {"DeviceModel", device.Model},
        {"EngineVersion", device.ApplicationVersion},  // the engine is released with the game
        {"GameVersion", device.ApplicationVersion},
        {"FetchStartTime", timeOf(SubsystemRegistration)},
        {"RCRequestSuccess", true},
        {"FetchDuration", NativeConnector::ReadRequestDuration(_nativeConnectionNum)},
        {"FetchEnd", static_cast<float>(engine::Time::RealNow())},
        {"SubSystemRegistrationTime", timeOf(SubsystemRegistration)},
        {"AfterAssembliesLoadedTime", timeOf(AfterCodeLoaded)},
        {"BeforeSplashScreen", timeOf(BeforeSplashScreen)},
        {"BeforeSceneLoad", timeOf(BeforeSceneLoad)},
        {"AfterSceneLoad", timeOf(AfterSceneLoad)},
        {"IsFetchedFromLocalCache", false},
        {"FetchRetryCount", NativeConnector::ReadRequestRetryCount(_nativeConnectionNum)},
        {"KVFetchDuration", _kvFetchDuration},
        {"CountryCode", _countryCode},
    };
}

}  // namespace sdk::remoteconfig
