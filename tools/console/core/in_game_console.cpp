/*
 * Captures log entries from start-up and decides, once the advertising id is known, whether to
 * keep them for the console's view or let them go. An entry goes from the listener to
 * OnLogMessageReceived and into the LogBuffer, whose worker posts the change events to the main
 * thread through _mainThreadActions. That queue is emptied by a looped routine, without which the
 * id's answer would not reach Gate. The listener needs the buffer, so attaching makes the buffer
 * first and detaching destroys it last.
 */
#include "tools/console/core/in_game_console.h"

#include <algorithm>

#include "engine/platform/sha256.h"
#include "services/attribution.h"

namespace console {

using namespace engine;

namespace {

InGameConsole& Instance()
{
    return AppState<InGameConsole>();
}

bool IsListed(const std::string& advertisingId)
{
    if (advertisingId.empty()) {
        return false;
    }
    try {
        return std::ranges::count(InGameConsoleConfig::AllowedUsers(), Sha256Hex(advertisingId)) > 0;
    } catch (const std::runtime_error& failure) {
        Log::Error("The console's list of test devices cannot be read: {}", failure.what());
        return false;
    }
}

}  // namespace

InGameConsole::~InGameConsole()
{
    DeAttachConsole();
    // Done after the detaching, which joins the buffer's worker: until then the worker can still
    // post actions to this static queue.
    _mainThreadActions.TakeAll();
}

void InGameConsole::InGameConsoleInit()
{
    Instance().AttachConsole();
    InGameConsoleViewManager::StartRunners();
    // Drained from the start, or the notifications would pile up for as long as no id is answered.
    InGameConsoleViewManager::StartLoopedRoutineOnMain([] { return !_mainThreadActions.IsEmpty(); },
                                                       ExecuteOnMainThread);
    RunRoutineOnMainThread(DoAfterIDGottenRoutine);
}

const LogBuffer* InGameConsole::Logs()
{
    return Instance()._logs ? &*Instance()._logs : nullptr;
}

bool InGameConsole::TryGetLogItem(int index, LogEntry& entry)
{
    return Logs() != nullptr && Logs()->TryGet(index, entry);
}

bool InGameConsole::StopAfterAnyException()
{
    return Instance()._stopAfterAnyException;
}

void InGameConsole::RunOnMainThread(Action action)
{
    _mainThreadActions.Push(std::move(action));
}

void InGameConsole::RunRoutineOnMainThread(RoutineFactory factory)
{
    InGameConsoleViewManager::StartRoutineOnMain(std::move(factory));
}

Routine InGameConsole::DoAfterIDGottenRoutine()
{
    // The answer may come on any thread.
    services::Attribution::Current().RequestAdvertisingId(
        [](const std::string& id) { RunOnMainThread([id] { Instance().Gate(id); }); });
    co_await NextFrame();
}

Routine InGameConsole::ExecuteOnMainThread()
{
    // What is posted meanwhile waits a frame: a thread that logs without pause must not hold the game up.
    for (const Action& action : _mainThreadActions.TakeAll()) {
        Guarded(action);
    }
    // Without this wait the loop could find the queue filled again and run another batch in the
    // same frame.
    co_await NextFrame();
}

void InGameConsole::AttachConsole()
{
    const auto store = [this](auto& setting, auto value) {
        // After detaching, or once a failure has ended the capture, changed settings are ignored.
        if (_isAttached) {
            setting = value;
        }
    };
    InGameConsoleConfig::LogTypeHandlingIsChanged.Add(this,
                                                      [=, this](LogTypeSet types) { store(_allowedLogs, types); });
    // A count of 0 or -5 becomes 1; with 0 the buffer would drop each entry as soon as it was
    // appended.
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Add(
        this, [=, this](int count) { store(_maxTrackedLogCount, std::max(count, 1)); });
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add(
        this, [=, this](bool stops) { store(_stopAfterAnyException, stops); });

    _logs.emplace([](bool hasShifted) {
        RunOnMainThread([hasShifted] { (hasShifted ? LogsShifted : LogCountChanged).Raise(); });
    });
    _isAttached = true;
    // Comes last, as entries may arrive on other threads at once and need both the buffer and the
    // flag.
    _listener.emplace([this](const LogEntry& entry) { OnLogMessageReceived(entry); });
}

void InGameConsole::DeAttachConsole()
{
    _isAttached = false;
    _listener.reset();
    _logs.reset();
}

void InGameConsole::Gate(const std::string& advertisingId)
{
    if (IsListed(advertisingId)) {
        InGameConsoleViewManager::Initialize();
    } else {
        DeAttachConsole();
    }
}

void InGameConsole::OnLogMessageReceived(const LogEntry& entry)
{
    if (!_isAttached) {
        return;
    }
    if (IsFatal(entry.Type)) {
        ExceptionOccured.Raise();
    }
    // The buffer then keeps what led up to the failure, however much is logged after it.
    const bool isLast = IsFatal(entry.Type) && _stopAfterAnyException;
    // With the default settings an exception is stored even if its type is switched off, and the
    // entries after it are not.
    if (isLast || _allowedLogs.load().test(static_cast<std::size_t>(entry.Type))) {
        _logs->Add(entry, _maxTrackedLogCount);
    }
    if (isLast) {
        _isAttached = false;
    }
}

}  // namespace console
