/*
 * Turns one finger's touch into a signed drag and, when it lifts, into a swipe or a release. A
 * press stores the starting point and resets the axis, and later events are measured from there.
 * PointEventStarted links the three steps, so clearing it from outside silences the rest of the
 * touch.
 */
#include "game/minigames/judge_the_soul/rules/swipe_input_system.h"

#include <cmath>

#include "engine/core/screen.h"
#include "game/face/vibration_manager.h"

namespace game::judge_the_soul {
namespace {

using engine::Screen;
using engine::Vec2;

/// A swipe is longer than this share of the screen.
constexpr float kSwipeShare = 0.08f;
constexpr float kSmallestClamp = 0.001f;

}  // namespace

void SwipeInputSystem::Init()
{
    // With 0.22 for x the factor is about 4.5, so a drag over 22% of the width gives 1. The lower
    // bound prevents a division by zero.
    _dragDataCompleteToOne = 1.0f / glm::max(Vec2(DragDataClampValueX, DragDataClampValueY), kSmallestClamp);
}

void SwipeInputSystem::OnPointerDown(const engine::PointerEvent& pointer)
{
    if (pointer.PointerId != 0) {
        return;
    }
    _dragChoice = _axis;
    _touchStart = pointer.Position;
    PointEventStarted = true;
    PointerDown.Raise();
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void SwipeInputSystem::OnDrag(const engine::PointerEvent& pointer)
{
    if (!IsFollowing(pointer)) {
        return;
    }
    const Vec2 drag = glm::clamp(TravelOf(pointer) / Screen::Size() * _dragDataCompleteToOne, -1.0f, 1.0f);
    if (_dragChoice == DragChoice::NotDecided) {
        // A tie counts as left or right. The choice then holds until the next press.
        _dragChoice = std::abs(drag.y) > std::abs(drag.x) ? DragChoice::UpDown : DragChoice::LeftRight;
    }
    Drag.Raise(AlongAxis(drag));
}

void SwipeInputSystem::OnPointerUp(const engine::PointerEvent& pointer)
{
    if (!IsFollowing(pointer)) {
        return;
    }
    const float travel = AlongAxis(TravelOf(pointer));
    // On a screen 1000 pixels high, an upright swipe must exceed 80 pixels. With no axis chosen
    // both sides are 0, which makes it a release.
    if (std::abs(travel) > kSwipeShare * AlongAxis(Screen::Size())) {
        (travel < 0 ? SwipeUp : SwipeDown).Raise();
    } else {
        Release.Raise();
    }
    PointEventStarted = false;
}

bool SwipeInputSystem::IsFollowing(const engine::PointerEvent& pointer) const
{
    return pointer.PointerId == 0 && PointEventStarted;
}

Vec2 SwipeInputSystem::TravelOf(const engine::PointerEvent& pointer) const
{
    return {pointer.Position.x - _touchStart.x, _touchStart.y - pointer.Position.y};
}

float SwipeInputSystem::AlongAxis(Vec2 vector) const
{
    switch (_dragChoice) {
        case DragChoice::UpDown: return vector.y;
        case DragChoice::LeftRight: return vector.x;
        case DragChoice::NotDecided: break;
    }
    return 0;
}

}  // namespace game::judge_the_soul
