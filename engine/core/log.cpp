/*
 * Delivers log entries to the registered listeners and prints them to standard error, at once or
 * after a hold. Log::Write builds an entry and passes it to the listeners under one recursive
 * mutex; PrintToStandardError can serve as a listener's callback and has a separate mutex for the
 * held lines. HeldPrinting switches only that second state, so other listeners still hear entries
 * at once.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/stack_trace.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

/// A listener may log, but what it logs about that entry in turn is dropped: it would never end.
constexpr int kDeepestEcho = 2;

struct Listeners {
    std::recursive_mutex Mutex;
    std::vector<LogListener*> All;
    int Depth = 0;
};

Listeners& TheListeners()
{
    static Listeners listeners;
    return listeners;
}

const char* LabelOf(LogType type)
{
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        case LogType::Log: break;
    }
    return "info";
}

}  // namespace

void Log::Write(LogType type, std::string message)
{
    const bool isFailure = type != LogType::Log && type != LogType::Warning;
    const LogEntry entry{type, std::move(message), isFailure ? CaptureStackTrace() : std::string()};

    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.Mutex);
    // The mutex admits one thread at a time, so Depth counts that thread's nested writes: an entry
    // arrives at 0, one logged by its listener at 1, and one logged about that at 2, where it is
    // dropped.
    if (listeners.Depth >= kDeepestEcho) {
        return;
    }
    ++listeners.Depth;
    // Goes by index because a listener may register another during delivery, and growth of the
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < listeners.All.size(); ++i) {
        Guarded([&] { listeners.All[i]->_onEntry(entry); });
    }
    --listeners.Depth;
}

void Log::CurrentException()
{
    try {
        // Rethrows the exception being handled to learn its type; with none in hand, the language
        // calls std::terminate.
        throw;
    } catch (const std::exception& failure) {
        Write(LogType::Exception, Demangle(typeid(failure).name()) + ": " + failure.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of an unknown type");
    }
}

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry) : _onEntry(std::move(onEntry))
{
    const std::lock_guard lock(TheListeners().Mutex);
    TheListeners().All.push_back(this);
}

LogListener::~LogListener()
{
    const std::lock_guard lock(TheListeners().Mutex);
    std::erase(TheListeners().All, this);
}

namespace {

struct Printing {
    std::mutex Mutex;
    bool IsHeld = false;
    std::vector<LogEntry> Held;
};

Printing& ThePrinting()
{
    static Printing printing;
    return printing;
}

void Print(const LogEntry& entry)
{
    std::fputs(fmt::format("[{}] {}\n", LabelOf(entry.Type), entry.Message).c_str(), stderr);
}

}  // namespace

void PrintToStandardError(const LogEntry& entry)
{
    Printing& printing = ThePrinting();
    const std::lock_guard lock(printing.Mutex);
    if (printing.IsHeld) {
        printing.Held.push_back(entry);
    } else {
        Print(entry);
    }
}

HeldPrinting::HeldPrinting()
{
    const std::lock_guard lock(ThePrinting().Mutex);
    ThePrinting().IsHeld = true;
}

HeldPrinting::~HeldPrinting()
{
    Printing& printing = ThePrinting();
    const std::lock_guard lock(printing.Mutex);
    printing.IsHeld = false;
    // Release has already emptied this list, so only lines that were never released are lost.
    printing.Held.clear();
}

void HeldPrinting::Release()
{
    Printing& printing = ThePrinting();
    const std::lock_guard lock(printing.Mutex);
    printing.IsHeld = false;
    // Printed under the lock, so lines that other threads write meanwhile come after the held
    // ones.
    for (const LogEntry& entry : std::exchange(printing.Held, {})) {
        Print(entry);
    }
}

}  // namespace engine
