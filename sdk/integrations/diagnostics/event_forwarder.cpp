#include "sdk/integrations/diagnostics/event_forwarder.h"

#include <array>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/application.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/values/json.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/shared/routed_events.h"
#include "services/random_id.h"

namespace sdk {
namespace {

using engine::Log;
using QuilloxEvent::Engine::ON_UPDATE;
using SDKConstants::AnalyticPlatforms::GAME_ANALYTICS;

constexpr const char* kAllowListPath = "/logger_device_ids.txt";
constexpr float kAllowListTimeoutSeconds = 10;
constexpr const char* kCachedDeviceIdKey = "CachedDeviceId";
constexpr DeviceIdProcessor::Patience kIdPatience{
    .GivesUpAt = 15, .RequestInterval = 0.5, .LogsProgress = true, .HeedsAuthorization = true};
constexpr std::array kLogTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};

double SecondsSince1970()
{
    return std::chrono::duration<double>(engine::Time::Calendar().time_since_epoch()).count();
}

/// Throws ValueError unless the body is a JSON array of texts.
std::set<std::string> ParseAllowList(const std::string& body)
{
    const Value list = SerializingUtility::FromJson(body);
    std::set<std::string> ids;
    for (const Value& id : list.As<ValueList>()) {
        if (!id.IsNull()) {
            ids.insert(id.As<std::string>());
        }
    }
    return ids;
}

void LogSendingFailure(const std::exception& failure)
{
    Log::Error("Exception Occured While Sending the Event: {}", failure.what());
}

}  // namespace

void EventForwarder::Initialize()
{
    if (const std::string& server = engine::Settings::Current().AllowListUrl; !server.empty()) {
        engine::AppState<EventForwarder>().Start(server);
    }
}

void EventForwarder::Start(const std::string& allowListServer)
{
    Log::Info("Quillox Logger Initialize Called");
    _deviceIdProcessor.emplace(kIdPatience);
    _sessionId = services::NewRandomId();
    _logListener.emplace(std::bind_front(&EventForwarder::HandleLog, this));
    ListenToRoutedEvents(GAME_ANALYTICS, {this, &EventForwarder::ProcessGaEvents});

    Log::Info("Logger FetchDeviceIds called");
    _idFetchStartTime = engine::Time::RealNow();
    _fetchDeviceIdsAsyncOp =
        engine::WebRequest::Send({.Url = allowListServer + kAllowListPath, .TimeoutSeconds = kAllowListTimeoutSeconds});
    QuilloxSDK::AddListener(ON_UPDATE, {this, &EventForwarder::PollAllowList});
}

void EventForwarder::PollAllowList()
{
    if (!_fetchDeviceIdsAsyncOp.IsDone()) {
        return;
    }
    QuilloxSDK::RemoveListener(ON_UPDATE, {this, &EventForwarder::PollAllowList});
    const auto seconds = static_cast<float>(engine::Time::RealNow() - _idFetchStartTime);
    QuilloxSDK::SendAnalyticEvent("IdFetchDuration", {{"Duration", seconds}});
    Log::Info("Device Ids Fetched in {} seconds", seconds);

    const engine::HttpResponse& response = _fetchDeviceIdsAsyncOp.Response();
    if (!response.IsSuccess()) {
        OnAllowListFailed(response.Status == 0 ? response.Error : fmt::format("HTTP status {}", response.Status));
        return;
    }
    try {
        _loggerDeviceIds = ParseAllowList(response.Body);
        QuilloxSDK::AddListener(ON_UPDATE, {this, &EventForwarder::CheckDeviceIdToActivateLogger});
    } catch (const ValueError& error) {
        OnAllowListFailed(error.what());
    }
}

void EventForwarder::OnAllowListFailed(const std::string& error)
{
    QuilloxSDK::SendAnalyticEvent("IdFetchError", {{"Value", error}});
    Log::Info("Device Ids Fetch Error {}", error);
    DeactivateLogger();
}

void EventForwarder::CheckDeviceIdToActivateLogger()
{
    if (!_deviceIdProcessor->DeviceIdObtained()) {
        return;
    }
    Log::Info("Inside CheckDeviceIdToActivateLogger");
    QuilloxSDK::RemoveListener(ON_UPDATE, {this, &EventForwarder::CheckDeviceIdToActivateLogger});
    if (const std::string& id = _deviceIdProcessor->DeviceId(); _loggerDeviceIds.contains(id)) {
        engine::Preferences::Set(kCachedDeviceIdKey, id);
        InitializeLogger();
    } else {
        engine::Preferences::Set(kCachedDeviceIdKey, "");
        DeactivateLogger();
    }
}

void EventForwarder::InitializeLogger()
{
    Log::Info("InitializeLogger called");
    _server.CreateSession(
        SerializingUtility::ToJson(SessionData{_deviceIdProcessor->DeviceId(), _sessionId, SecondsSince1970()}));
    QuilloxSDK::AddListener(ON_UPDATE, {this, &EventForwarder::ProcessEvents});
    // No frame follows the quit to send its records.
    engine::Application::Current().Quitting.Add(this, &EventForwarder::SendQueue);
    OnQuilloxUserDetected.Raise();
}

void EventForwarder::DeactivateLogger()
{
    _logListener.reset();
    StopListeningToRoutedEvents(GAME_ANALYTICS, {this, &EventForwarder::ProcessGaEvents});
    _logQueue = {};
}

void EventForwarder::HandleLog(const engine::LogEntry& entry)
{
    if (engine::Application::IsMainThread()) {
        Enqueue({.LogString = entry.Message,
                 .StackTrace = entry.StackTrace,
                 .LogType = kLogTypeNames.at(static_cast<std::size_t>(entry.Type))});
    }
}

void EventForwarder::ProcessGaEvents(const Value& pair)
{
    try {
        if (const auto* event = pair.TryAs<AnalyticEvent>()) {
            AddEventContext(event->Name, event->Data);
            Enqueue({.EventName = event->Name, .EventData = event->Data});
        }
    } catch (const std::exception& failure) {
        LogSendingFailure(failure);
    }
}

void EventForwarder::Enqueue(LogData record)
{
    record.SessionId = _sessionId;
    record.EventNumber = _eventNumber++;
    record.Timestamp = SecondsSince1970();
    _logQueue.push_back(std::move(record));
}

void EventForwarder::ProcessEvents()
{
    if (!_server.IsCreatingSession()) {
        SendQueue();
    }
}

void EventForwarder::SendQueue()
{
    if (_logQueue.empty()) {
        return;
    }
    try {
        // The server expects an array of texts, each of which is a record's JSON.
        std::vector<std::string> texts;
        for (const LogData& record : std::exchange(_logQueue, {})) {
            texts.push_back(SerializingUtility::ToJson(record));
        }
        _server.CleanUp();
        _server.SendLog(SerializingUtility::ToJson(texts));
    } catch (const std::exception& failure) {
        LogSendingFailure(failure);
    }
}

}  // namespace sdk
