/*
 * Holds callbacks with the unscaled time at which they fall due, and runs the due ones at the
 * input stage of a frame.
 */
#include "services/local/callback_queue.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"

namespace services {

CallbackQueue::CallbackQueue()
{
    engine::Application::Current().Schedule(engine::FrameStage::Input, {this, &CallbackQueue::RunDue});
}

void CallbackQueue::Post(engine::Action callback, double delaySeconds)
{
    _entries.push_back({engine::Time::UnscaledNow() + delaySeconds, std::move(callback)});
}

void CallbackQueue::RunDue()
{
    std::vector<engine::Action> due;
    // Empties the list before any callback runs, so one that posts again adds to the new list and
    // waits for a later frame. Entries not yet due go back in their old order.
    for (Entry& entry : std::exchange(_entries, {})) {
        if (entry.DueAt <= engine::Time::UnscaledNow()) {
            due.push_back(std::move(entry.Callback));
        } else {
            _entries.push_back(std::move(entry));
        }
    }
    for (const engine::Action& callback : due) {
        engine::Guarded(callback);
    }
}

}  // namespace services
