/*
 * Turns queued finger reports into the list of touches for each frame, then hands that list to the
 * dispatcher. Reports may arrive at any time but take effect only in BeginFrame, which first
 * clears away the last frame's endings. Touches and _fingers run in parallel: the same index means
 * the same finger, so both must be changed together.
 */
#include "engine/ui/touch_tracker.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace engine {

TouchTracker::TouchTracker()
{
    Application::Current().Schedule(FrameStage::Input, {this, &TouchTracker::BeginFrame});
    Application::Current().PauseChanged.Add(this, &TouchTracker::OnPauseChanged);
}

void TouchTracker::OnPauseChanged(bool paused)
{
    // Whatever covers the game takes the fingers away from it.
    if (paused) {
        CancelAll();
    }
}

void TouchTracker::CancelAll()
{
    // Reports still waiting are dropped, so a finger whose beginning was among them never becomes
    // a touch.
    _queue.clear();
    for (const TouchFeed::Finger finger : _fingers) {
        Queue({finger, TouchPhase::Canceled});
    }
}

void TouchTracker::BeginFrame()
{
    ForgetLastFrame();
    Wheel = std::exchange(PendingWheel, 0.0f);

    // Reports keep their order: once one has to wait, so do all after it.
    const auto firstWaiting = std::ranges::find_if_not(_queue, [this](const Report& report) { return Apply(report); });
    _queue.erase(_queue.begin(), firstWaiting);

    for (const Touch& touch : Touches) {
        if (touch.Id == 0) {
            FirstFingerPosition = touch.Position;
        }
    }
    Dispatcher.Dispatch(Touches);
}

void TouchTracker::ForgetLastFrame()
{
    // Runs backwards, so that erasing does not shift the entries still to be visited.
    for (auto i = std::ssize(Touches) - 1; i >= 0; --i) {
        if (!Touches[i].IsDown()) {
            Touches.erase(Touches.begin() + i);
            _fingers.erase(_fingers.begin() + i);
        }
    }
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vec2(0);
    }
}

bool TouchTracker::Apply(const Report& report)
{
    const auto known = std::ranges::find(_fingers, report.Finger);
    if (known == _fingers.end()) {
        if (report.Phase == TouchPhase::Began) {
            Begin(report);
        }
        // Reports of an unknown finger are used up, not kept waiting, or they would block the
        // queue.
        return true;
    }

    // A touch shows each of its beginning and its end for a frame, and begins exactly where it came down.
    Touch& touch = Touches[known - _fingers.begin()];
    // A press and release reported together thus take two frames, and a finger that comes down
    // again waits until its ended touch is forgotten.
    if (touch.Phase == TouchPhase::Began || !touch.IsDown()) {
        return false;
    }
    if (report.Phase == TouchPhase::Ended || report.Phase == TouchPhase::Canceled) {
        touch.Phase = report.Phase;
    } else if (report.Position != touch.Position) {
        touch.Phase = TouchPhase::Moved;
        // Several moves in one frame add up: from 0 to 3 and on to 8 gives a Delta of 8.
        touch.Delta += report.Position - std::exchange(touch.Position, report.Position);
    }
    return true;
}

void TouchTracker::Begin(const Report& report)
{
    if (!IsMultiTouchEnabled && std::ranges::any_of(Touches, &Touch::IsDown)) {
        // The finger stays unknown, so its later moves and its release are ignored too.
        return;
    }
    int id = 0;
    // Takes the lowest free id: with 0 and 2 in use it is 1. A touch that ended this frame still
    // holds its own.
    while (std::ranges::find(Touches, id, &Touch::Id) != Touches.end()) {
        ++id;
    }
    Touches.push_back({.Id = id, .Position = report.Position});
    _fingers.push_back(report.Finger);
}

}  // namespace engine
