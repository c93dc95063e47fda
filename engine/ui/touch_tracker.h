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
        /// Which finger, what it did, and where on the screen it was.
        TouchFeed::Finger Finger = 0;
        TouchPhase Phase = TouchPhase::Began;
        Vec2 Position{0};
    };

    /// Joins the frame's input stage, and cancels every touch when the application is paused.
    TouchTracker();

    /// Keeps a report for the next frame.
    void Queue(const Report& report) { _queue.push_back(report); }
    /// Forgets what waits, and ends every finger that is down with TouchPhase::Canceled next frame.
    void CancelAll();

    /// This frame's touches.
    std::vector<Touch> Touches;
    /// Where the touch with id 0 was last seen.
    Vec2 FirstFingerPosition{0};
    /// The scroll of this frame, and that gathered for the next.
    float Wheel = 0;
    float PendingWheel = 0;
    /// When off, a second finger is ignored while one is down.
    bool IsMultiTouchEnabled = true;
    /// Hands the touches to the pointer handlers.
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
