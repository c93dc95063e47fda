/*
 * Collects log entries through a listener and answers questions about them. The listener appends
 * under the mutex; the queries work on a copy from Entries, so they hold the lock only while
 * copying.
 */
#include "engine/testing/log_capture.h"

#include <algorithm>

namespace engine {
namespace {

bool Mentions(const LogEntry& entry, std::string_view text)
{
    return entry.Message.find(text) != std::string::npos;
}

}  // namespace

// The listener is the last member, so it is set up after the mutex and the list it uses, and is
// destroyed before them.
LogCapture::LogCapture()
    : _listener([this](const LogEntry& entry) {
          const std::lock_guard lock(_mutex);
          _entries.push_back(entry);
      })
{
}

std::vector<LogEntry> LogCapture::Entries() const
{
    const std::lock_guard lock(_mutex);
    return _entries;
}

int LogCapture::Count(LogType type, std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(
        Entries(), [&](const LogEntry& entry) { return entry.Type == type && Mentions(entry, text); }));
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::ranges::any_of(Entries(), [&](const LogEntry& entry) { return Mentions(entry, text); });
}

std::string LogCapture::Problems() const
{
    std::string problems;
    for (const LogEntry& entry : Entries()) {
        if (entry.Type != LogType::Log && entry.Type != LogType::Warning) {
            problems += entry.Message + '\n';
        }
    }
    return problems;
}

}  // namespace engine
