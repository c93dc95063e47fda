#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/platform/web_request.h"
#include "sdk/integrations/diagnostics/log_records.h"
#include "sdk/integrations/diagnostics/log_server.h"
#include "sdk/integrations/shared/device_id_processor.h"

namespace sdk {

/// On a test device that stands on the maker's allow-list, posts every log message and analytics event of the run.
///
/// It collects from the start, since the list arrives later. On any other device it then drops what it has and unhooks.
class EventForwarder : public engine::Object {
public:
    /// Raised when the device turns out to be on the list.
    static inline engine::Event<> OnQuilloxUserDetected;

    /// Start-up hook. It does nothing while the settings name no allow-list.
    static void Initialize();

private:
    void Start(const std::string& allowListServer);
    void PollAllowList();
    void OnAllowListFailed(const std::string& error);
    void CheckDeviceIdToActivateLogger();
    void InitializeLogger();
    void DeactivateLogger();

    void HandleLog(const engine::LogEntry& entry);
    void ProcessGaEvents(const Value& pair);
    void Enqueue(LogData record);
    void ProcessEvents();
    void SendQueue();

    std::string _sessionId;
    int _eventNumber = 0;
    std::vector<LogData> _logQueue;
    std::set<std::string> _loggerDeviceIds;
    engine::WebRequest _fetchDeviceIdsAsyncOp;
    std::optional<DeviceIdProcessor> _deviceIdProcessor;
    double _idFetchStartTime = 0;
    LogServer _server;
    /// Last, so that it stops listening before the rest is gone.
    std::optional<engine::LogListener> _logListener;
};

}  // namespace sdk
