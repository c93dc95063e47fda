/*
 * Moves log entries from the logging threads into a bounded history by way of a worker thread. Add
 * only queues an arrival; Work takes the arrivals in batches, appends them one by one and reports
 * each. The arrivals and the history have a mutex each, so reading the history does not hold up
 * Add.
 */
#include "tools/console/core/log_buffer.h"

#include <algorithm>

namespace console {

LogBuffer::LogBuffer(std::function<void(bool)> onAppended) : _onAppended(std::move(onAppended)) {}

LogBuffer::~LogBuffer()
{
    {
        // Cleared under the lock, or the worker could miss the wake-up between testing the flag
        // and going to sleep, and the join would hang.
        const std::scoped_lock lock(_arrivalsMutex);
        _isActivelyTracking = false;
    }
    _hasNews.notify_one();
    _worker.join();
}

void LogBuffer::Add(engine::LogEntry entry, int bound)
{
    {
        const std::scoped_lock lock(_arrivalsMutex);
        _arrivals.push_back({std::move(entry), bound});
    }
    _hasNews.notify_one();
}

int LogBuffer::Count() const
{
    const std::scoped_lock lock(_queueMutex);
    return static_cast<int>(_logs.size());
}

bool LogBuffer::TryGet(int index, engine::LogEntry& entry) const
{
    const std::scoped_lock lock(_queueMutex);
    if (index < 0 || index >= std::ssize(_logs)) {
        return false;
    }
    entry = _logs[index];
    return true;
}

void LogBuffer::Work()
{
    for (auto arrivals = TakeArrivals(); !arrivals.empty(); arrivals = TakeArrivals()) {
        for (Arrival& arrival : arrivals) {
            engine::Guarded([&] { _onAppended(Append(std::move(arrival))); });
        }
    }
}

std::vector<LogBuffer::Arrival> LogBuffer::TakeArrivals()
{
    std::unique_lock lock(_arrivalsMutex);
    _hasNews.wait(lock, [this] { return !_arrivals.empty() || !_isActivelyTracking; });
    return _isActivelyTracking ? std::exchange(_arrivals, {}) : std::vector<Arrival>();
}

bool LogBuffer::Append(Arrival arrival)
{
    const std::scoped_lock lock(_queueMutex);
    _logs.push_back(std::move(arrival.Entry));
    // With 200 entries and a bound of 200 the push makes 201 and one goes; a bound lowered to 50
    // drops 151.
    const auto excess = std::max<std::ptrdiff_t>(std::ssize(_logs) - arrival.Bound, 0);
    _logs.erase(_logs.begin(), _logs.begin() + excess);
    return excess > 0;
}

}  // namespace console
