#include "engine/ui/input.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/ui/touch_tracker.h"

namespace engine {
namespace {

TouchTracker& Tracker()
{
    return AppState<TouchTracker>();
}

const Touch* FirstFinger()
{
    const auto found = std::ranges::find(Tracker().Touches, 0, &Touch::Id);
    return found != Tracker().Touches.end() ? &*found : nullptr;
}

}  // namespace

const std::vector<Touch>& Input::Touches()
{
    return Tracker().Touches;
}

bool Input::WasPressed()
{
    const Touch* touch = FirstFinger();
    return touch != nullptr && touch->Phase == TouchPhase::Began;
}

bool Input::IsHeld()
{
    const Touch* touch = FirstFinger();
    return touch != nullptr && touch->IsDown();
}

bool Input::WasReleased()
{
    const Touch* touch = FirstFinger();
    return touch != nullptr && !touch->IsDown();
}

Vec2 Input::Position()
{
    return Tracker().FirstFingerPosition;
}

float Input::Wheel()
{
    return Tracker().Wheel;
}

bool Input::IsMultiTouchEnabled()
{
    return Tracker().IsMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    Tracker().IsMultiTouchEnabled = enabled;
}

void TouchFeed::Press(Finger finger, Vec2 position)
{
    Tracker().Queue({finger, TouchPhase::Began, position});
}

void TouchFeed::Move(Finger finger, Vec2 position)
{
    Tracker().Queue({finger, TouchPhase::Moved, position});
}

void TouchFeed::Release(Finger finger)
{
    Tracker().Queue({finger, TouchPhase::Ended});
}

void TouchFeed::CancelAll()
{
    Tracker().CancelAll();
}

void TouchFeed::TurnWheel(float notches)
{
    Tracker().PendingWheel += notches;
}

}  // namespace engine
