#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace console {

/// The newest log entries, oldest first. A worker of its own appends them, so whoever logs never waits for a reader.
class LogBuffer {
public:
    /// `onAppended` runs on the worker after each entry, and hears whether older ones were dropped for it.
    explicit LogBuffer(std::function<void(bool hasShifted)> onAppended);
    /// Entries that the worker has not got to are dropped.
    ~LogBuffer();

    /// Queues the entry; when it is appended, all but the newest `bound` go.
    void Add(engine::LogEntry entry, int bound);

    int Count() const;
    /// False if there is no entry at that index.
    bool TryGet(int index, engine::LogEntry& entry) const;

private:
    struct Arrival {
        engine::LogEntry Entry;
        int Bound = 1;
    };

    void Work();
    /// Waits for some; none means that it is time to stop.
    std::vector<Arrival> TakeArrivals();
    bool Append(Arrival arrival);

    std::function<void(bool)> _onAppended;

    mutable std::mutex _queueMutex;
    std::deque<engine::LogEntry> _logs;

    std::mutex _arrivalsMutex;
    std::condition_variable _hasNews;
    std::vector<Arrival> _arrivals;
    bool _isActivelyTracking = true;

    std::thread _worker{&LogBuffer::Work, this};
};

}  // namespace console
