/*
 * Drives the application frame by frame on its virtual clock; every helper ends up in Step.
 */
#include "engine/testing/test_app.h"

#include <algorithm>

#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr TouchFeed::Finger kFinger = 0;

int FramesIn(double seconds)
{
    // Rounds because 0.2 s divided by a sixtieth may fall just short of 12.
    return RoundToInt(static_cast<float>(seconds / VirtualClock::kFrame));
}

}  // namespace

void TestApp::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the frame sees the new time.
        Clock.Advance(VirtualClock::kFrame);
        App.Step();
    }
}

void TestApp::Run(double seconds)
{
    Step(FramesIn(seconds));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is also tried once after the last frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void TestApp::Tap(Vec2 screenPoint)
{
    TouchFeed::Press(kFinger, screenPoint);
    Step();
    TouchFeed::Release(kFinger);
    Step();
}

void TestApp::Drag(Vec2 from, Vec2 to, double seconds)
{
    TouchFeed::Press(kFinger, from);
    Step();
    for (int frame = 1, frames = std::max(1, FramesIn(seconds)); frame <= frames; ++frame) {
        // The last move has a fraction of exactly 1, so the finger reaches the end before it
        // lifts.
        TouchFeed::Move(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    TouchFeed::Release(kFinger);
    Step();
}

}  // namespace engine
