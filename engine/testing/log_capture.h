#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {

/// Keeps everything that is logged while it lives.
class LogCapture {
public:
    /// Starts listening.
    LogCapture();

    /// What has been logged so far, in order.
    std::vector<LogEntry> Entries() const;
    /// How many entries of this type contain the text.
    int Count(LogType type, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    /// The errors and exceptions, one a line; empty when all went well.
    std::string Problems() const;

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    LogListener _listener;
};

}  // namespace engine
