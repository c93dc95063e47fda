/*
 * Binds one finger to one object from capture to release. Entering the object records the finger
 * in a list shared by all instances, and OnUpdate then follows that finger by its id in the touch
 * list, wherever it goes.
 */
#include "game/minigames/shared/snapped_input_manager.h"

#include <algorithm>

#include "engine/ui/input.h"

namespace game {
namespace {

using engine::Input;
using engine::Touch;

struct CapturedFingers {
    std::vector<int> Ids;
};

}  // namespace

std::vector<int>& SnappedInputManager::TouchIdList()
{
    return engine::AppState<CapturedFingers>().Ids;
}

void SnappedInputManager::OnPointerEnter(const engine::PointerEvent& pointer)
{
    std::vector<int>& captured = TouchIdList();
    // A finger in the list is refused, even by its own object. ThisSnaps is not checked, so a new
    // finger overwrites the holder's id.
    if (!CanBeHeld() || std::ranges::count(captured, pointer.PointerId) > 0) {
        return;
    }
    _pointerId = pointer.PointerId;
    _lastTouchPosition = {pointer.Position, 0};
    captured.push_back(_pointerId);
    ThisSnaps = true;
    ObjectSelected.Raise(pointer);
}

void SnappedInputManager::OnUpdate()
{
    // A finger that lost its object to another stays listed and can grab nothing; its id is
    // dropped here, once no touch is down.
    if (std::ranges::none_of(Input::Touches(), &Touch::IsDown)) {
        TouchIdList().clear();
    }
    if (ThisSnaps && CanBeHeld()) {
        FollowFinger();
    }
}

void SnappedInputManager::FollowFinger()
{
    const auto touch = std::ranges::find(Input::Touches(), _pointerId, &Touch::Id);
    const bool isListed = touch != Input::Touches().end();
    if (isListed) {
        _lastTouchPosition = {touch->Position, 0};
        SnapAndDrag.Raise(_lastTouchPosition);
    }
    // Letting go cannot wait for the touch to leave the list: by then a new finger may have been given its id.
    if (!isListed || !touch->IsDown()) {
        ThisSnaps = false;
        std::erase(TouchIdList(), _pointerId);
        ObjectReleased.Raise(_lastTouchPosition);
    }
}

}  // namespace game
