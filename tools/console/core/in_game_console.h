#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "tools/console/core/in_game_console_config.h"
#include "tools/console/core/locked_queue.h"
#include "tools/console/core/log_buffer.h"
#include "tools/console/core/shared_event.h"
#include "tools/console/core/view_manager.h"

namespace console {

/// Captures the log from the start, until the advertising id tells whether this is a test device. If it is, the
/// console's view is built; otherwise all that was captured is let go.
class InGameConsole : public engine::Object {
public:
    /// Raised on the logging thread for each exception or failed assertion.
    static inline SharedEvent ExceptionOccured;
    /// One of these is raised on the main thread for each entry: the second if older ones were dropped for it.
    static inline engine::Event<> LogCountChanged;
    static inline engine::Event<> LogsShifted;

    ~InGameConsole() override;

    /// Start-up hook.
    static void InGameConsoleInit();

    /// Null on a device that is not listed.
    static const LogBuffer* Logs();
    static bool TryGetLogItem(int index, engine::LogEntry& entry);
    static bool StopAfterAnyException();

    /// Any thread may call these.
    static void RunOnMainThread(engine::Action action);
    static void RunRoutineOnMainThread(RoutineFactory factory);

private:
    static constexpr int kDefaultLogCount = 200;

    static engine::Routine DoAfterIDGottenRoutine();
    static engine::Routine ExecuteOnMainThread();

    void AttachConsole();
    void DeAttachConsole();
    void Gate(const std::string& advertisingId);
    void OnLogMessageReceived(const engine::LogEntry& entry);

    /// Not in the application's state, which only the main thread may ask for.
    static inline LockedQueue<engine::Action> _mainThreadActions;

    std::atomic<bool> _stopAfterAnyException = true;
    std::atomic<int> _maxTrackedLogCount = kDefaultLogCount;
    std::atomic<LogTypeSet> _allowedLogs = LogTypeSet().set();
    std::atomic<bool> _isAttached = false;
    std::optional<LogBuffer> _logs;
    std::optional<engine::LogListener> _listener;
};

/// Whether an entry of this type ends the capture and colours the corner button.
inline bool IsFatal(engine::LogType type)
{
    return type == engine::LogType::Exception || type == engine::LogType::Assert;
}

}  // namespace console
