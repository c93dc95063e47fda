#pragma once

#include <functional>

#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/virtual_clock.h"

namespace engine {

/// An empty application on a virtual clock at 60 frames a second, with no display and no data folder.
class TestApp {
public:
    /// Boots nothing: the scene is empty until the test builds it.
    explicit TestApp(std::uint64_t seed = 1) : App(Clock, seed) {}

    /// Runs this many frames, or as many as fill this much of the virtual clock's time.
    void Step(int frames = 1);
    void Run(double seconds);
    /// Steps until the condition holds; false if it still does not after this many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Presses and releases a finger, and runs the frames that deliver both.
    void Tap(Vec2 screenPoint);
    /// Presses, moves in a straight line over this time, and releases.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);

    /// Everything logged while it lives, the virtual clock, and the application that runs on it.
    LogCapture Logs;
    VirtualClock Clock;
    Application App;
};

}  // namespace engine
