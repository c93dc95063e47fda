/*
 * Turns finger positions into a steering vector measured from a floating centre. VirtualStick
 * holds the arithmetic and the remembered push; the two components feed it pointer events and
 * raise their own events with the results. SingleFingerStick passes on what its base class
 * reports, while TouchListStick keeps a queue of fingers whose front one steers.
 */
#include "game/minigames/shared/virtual_stick.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/input.h"

namespace game {

using engine::PointerEvent;
using engine::Vec2;

Vec2 StickDeflection(Vec2 fromCentre, float radius)
{
    // Cut to the radius before dividing: (0, 300) with radius 200 gives (0, 1). The radius must
    // not be zero.
    return engine::ClampLength(fromCentre, radius) / radius;
}

// Divisors below 1 count as 1, which rules out division by zero and a radius wider than the
// screen.
VirtualStick::VirtualStick(float widthDivisor, StickPress press)
    : _dpadRadius(engine::Screen::Width() / std::max(widthDivisor, 1.0f)), _press(press)
{
}

void VirtualStick::Press(Vec2 position)
{
    // To resume, the centre is set back from the finger by the old push: with 0.5 to the right and
    // radius 200, a press at x = 700 puts it at 600.
    _dpadCenter = _press == StickPress::Resumes ? position - _lastDeltaRatio * _dpadRadius : position;
}

engine::Vec3 VirtualStick::Drag(Vec2 position)
{
    _currentDeltaRatio = StickDeflection(position - _dpadCenter, _dpadRadius);
    // Within the radius this leaves the centre where it was. Beyond it the centre ends up one
    // radius behind the finger, so turning back takes effect at once.
    _dpadCenter = position - _currentDeltaRatio * _dpadRadius;
    return {_currentDeltaRatio, 0};
}

void VirtualStick::HandOver(Vec2 position)
{
    if (_press == StickPress::Resumes) {
        // Takes the push of the moment, so that steering does not jump when the next finger takes
        // over.
        _lastDeltaRatio = _currentDeltaRatio;
    }
    _dpadCenter = position - _lastDeltaRatio * _dpadRadius;
}

void SingleFingerStick::OnObjectSelected(const PointerEvent& pointer)
{
    _stick.Press(pointer.Position);
    OnSelected.Raise({pointer.Delta, 0});
}

void SingleFingerStick::OnObjectDragged(const PointerEvent& pointer)
{
    OnDrag.Raise(_stick.Drag(pointer.Position));
}

void SingleFingerStick::OnObjectReleased(const PointerEvent& /*pointer*/)
{
    _stick.Release();
    OnRelease.Raise();
}

void TouchListStick::OnPointerDown(const PointerEvent& pointer)
{
    // Must be read before the id is added. Later fingers only queue up and raise nothing.
    const bool isFirst = _touches.empty();
    if (std::ranges::count(_touches, pointer.PointerId) == 0) {
        _touches.push_back(pointer.PointerId);
    }
    if (isFirst) {
        _stick.Press(pointer.Position);
        OnSelected.Raise({pointer.Delta, 0});
    }
}

void TouchListStick::OnDrag(const PointerEvent& pointer)
{
    if (!_touches.empty() && _touches.front() == pointer.PointerId) {
        OnDragged.Raise(_stick.Drag(pointer.Position));
    }
}

void TouchListStick::OnPointerUp(const PointerEvent& pointer)
{
    // Must be read before the id is erased, as the front then changes.
    const bool wasSteering = !_touches.empty() && _touches.front() == pointer.PointerId;
    std::erase(_touches, pointer.PointerId);
    if (!wasSteering) {
        return;
    }
    if (_touches.empty()) {
        Release();
    } else {
        // The next oldest finger carries on, and listeners hear neither a release nor a new
        // selection.
        _stick.HandOver(engine::Pointers::Find(_touches.front())->Position);
    }
}

void TouchListStick::OnUpdate()
{
    // A finger that is lifted while the stick is hidden sends no release.
    if (!_touches.empty() && engine::Input::TouchCount() == 0) {
        // Emptying the list also keeps the next frame from releasing again.
        _touches.clear();
        Release();
    }
}

void TouchListStick::Release()
{
    _stick.Release();
    OnRelease.Raise();
}

}  // namespace game
