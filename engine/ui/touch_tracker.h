#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_dispatcher.h"

namespace engine {

/// Turns what the fingers did between two frames into the frame's touches, and hands them to the pointer system.
class TouchTracker : public Object {
public:
    /// One thing that a finger did. A move counts as TouchPhase::Moved.
    struct Report {
        TouchFeed::Finger Finger = 0;
        TouchPhase Phase = TouchPhase::Began;
        Vec2 Position{0};
    };

    TouchTracker();

    void Queue(const Report& report) { _queue.push_back(report); }
    void CancelAll();

    std::vector<Touch> Touches;
    Vec2 FirstFingerPosition{0};
    float Wheel = 0;
    float PendingWheel = 0;
    bool IsMultiTouchEnabled = true;
    PointerDispatcher Dispatcher;

private:
    void BeginFrame();
    void ForgetLastFrame();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    void Begin(const Report& report);
    void OnPauseChanged(bool paused);

    /// Which finger each of the touches is.
    std::vector<TouchFeed::Finger> _fingers;
    std::vector<Report> _queue;
};

}  // namespace engine
