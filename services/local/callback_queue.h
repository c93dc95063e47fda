#pragma once

#include <vector>

#include "engine/core/delegate.h"

namespace services {

/// Lets a local service answer the way a remote one does: later, at the start of a frame, paused or not.
class CallbackQueue : public engine::Object {
public:
    CallbackQueue();

    /// Callbacks that fall due in the same frame run in the order they were posted.
    void Post(engine::Action callback, double delaySeconds = 0);

private:
    struct Entry {
        double DueAt = 0;
        engine::Action Callback;
    };

    void RunDue();

    std::vector<Entry> _entries;
};

}  // namespace services
