#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace engine {

/// How serious a log entry is. The numbers are sent to the logging server.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One message of the log stream.
struct LogEntry {
    /// How serious it is, and what it says.
    LogType Type = LogType::Log;
    std::string Message;
    /// Where it was written from; filled for errors and exceptions.
    std::string StackTrace;
};

/// The log stream. Any thread may write to it.
class Log {
public:
    /// Hands the message to every listener.
    static void Write(LogType type, std::string message);

    /// Formats the message, and writes it as a log line.
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Formats the message, and writes it as a warning.
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Formats the message, and writes it as an error.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Logs the exception being handled; call it from a catch block.
    static void CurrentException();
};

/// Hears every entry, on the thread that wrote it, for as long as it lives. One entry is delivered at a time.
class LogListener {
public:
    /// Hears entries until it is destroyed.
    explicit LogListener(std::function<void(const LogEntry&)> onEntry);
    /// Waits for a delivery in progress on another thread.
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;
    std::function<void(const LogEntry&)> _onEntry;
};

/// Prints an entry as one line; give it to a LogListener.
void PrintToStandardError(const LogEntry& entry);

/// While one lives, the lines that PrintToStandardError is given are kept back, and printed in order when it is
/// released. Those still kept when it ends unreleased are dropped: a program that holds them while it starts and then
/// fails to start says only why. One at a time.
class HeldPrinting {
public:
    /// Starts holding the lines back.
    HeldPrinting();
    ~HeldPrinting();
    HeldPrinting(const HeldPrinting&) = delete;
    HeldPrinting& operator=(const HeldPrinting&) = delete;

    /// Prints the lines held so far, and holds no more.
    void Release();
};

/// Runs a callback whose failure must not stop its caller: an exception is logged, and the answer is false.
template <class Callback>
bool Guarded(Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace engine
