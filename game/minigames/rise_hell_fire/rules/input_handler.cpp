/*
 * Turns the drags of pointer 0 into stroke events, up and down alike, until the handler is
 * finished. A press sets the point to measure from, a drag past a share of the screen's height
 * counts as a stroke, and the release lets the next press give its first feedback again.
 */
#include "game/minigames/rise_hell_fire/rules/input_handler.h"

#include <limits>

#include "engine/core/screen.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"

namespace game::rise_hell_fire {

void RiseHellFireInputHandler::Init()
{
    _initialFeedbackGiven = false;
    _swipedUp = false;
    _swipedDown = false;
}

bool RiseHellFireInputHandler::IsHeard(const engine::PointerEvent& pointer) const
{
    return pointer.PointerId == 0 && !Handler->IsFinished;
}

void RiseHellFireInputHandler::OnPointerDown(const engine::PointerEvent& pointer)
{
    if (!IsHeard(pointer)) {
        return;
    }
    _pointEventStarted = true;
    _touchStartPointerEventDataY = pointer.Position.y;
    PointerDown.Raise();
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void RiseHellFireInputHandler::OnDrag(const engine::PointerEvent& pointer)
{
    if (!IsHeard(pointer) || !_pointEventStarted) {
        return;
    }
    const float y = pointer.Position.y;
    // The threshold is the smallest float above zero, so practically any vertical movement passes.
    if (std::abs(y - _touchStartPointerEventDataY) > std::numeric_limits<float>::denorm_min()) {
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        if (!std::exchange(_initialFeedbackGiven, true)) {
            Handler->InitialFeedback();
        }
    }
    // The stroke was recognised in an earlier drag event and is reported now; the next one is
    // measured from here.
    if (_swipedUp || _swipedDown) {
        _swipedUp = false;
        _swipedDown = false;
        _touchStartPointerEventDataY = y;
        SwipeUpAndDown.Raise();
    }
    // With a share of 0.07 on a screen 1000 high, a drag must pass 70.
    const float stroke = DragDataClampValueY * engine::Screen::Size().y;
    if (_touchStartPointerEventDataY - y > stroke && !_swipedDown) {
        _swipedDown = true;
    } else if (y - _touchStartPointerEventDataY > stroke && !_swipedUp) {
        _swipedUp = true;
    }
}

void RiseHellFireInputHandler::OnPointerUp(const engine::PointerEvent& pointer)
{
    if (!IsHeard(pointer) || !_pointEventStarted) {
        return;
    }
    _initialFeedbackGiven = false;
    // Raised before the flag falls, so its handlers still find the press under way.
    Release.Raise();
    _pointEventStarted = false;
}

}  // namespace game::rise_hell_fire
