#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/object.h"

namespace services {

/// A thread that logs, once for each stall, when the running application has run no frame for a long time.
class StallWatchdog : public engine::Object {
public:
    static constexpr double kStallSeconds = 5;

    StallWatchdog();
    ~StallWatchdog() override;

    void Start();

private:
    void Beat();
    void Watch();

    const engine::Clock& _clock;
    std::atomic<double> _lastBeat = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _stopRequested;
    bool _isStopping = false;
};

}  // namespace services
