/*
 * Relays pointer events from the InputEventHandler on its own node to hooks that subclasses
 * override. OnStart subscribes the relays; activating and deactivating only switch the surface on
 * and off, so the subscriptions stay. Without MultiTouchSupport the id of one pointer is kept from
 * its press to its release, and the relays drop events of other pointers.
 */
#include "game/face/player_input_base.h"

#include "engine/scene/node.h"

namespace game {

using engine::PointerEvent;

void PlayerInputBase::ActivateController()
{
    Surface().SetEnabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController()
{
    Surface().SetEnabled(false);
}

void PlayerInputBase::OnStart()
{
    InputEventHandler& surface = Surface();
    surface.PointerDowned.Add(this, &PlayerInputBase::RelaySelect);
    surface.PointerDragged.Add(this, &PlayerInputBase::RelayDrag);
    surface.PointerUpped.Add(this, &PlayerInputBase::RelayRelease);
}

InputEventHandler& PlayerInputBase::Surface() const
{
    return Node().Get<InputEventHandler>();
}

// For example, if finger 0 presses and then finger 1, only 0 is selected, and finger 1 stays
// unheard until it presses again after 0 has lifted.
void PlayerInputBase::RelaySelect(const PointerEvent& pointer)
{
    if (MultiTouchSupport) {
        OnObjectSelected(pointer);
        return;
    }
    // A press by the followed pointer means that it was lifted while the surface was disabled.
    if (_touchingInputID == kNoPointer || _touchingInputID == pointer.PointerId) {
        OnObjectSelected(pointer);
        _touchingInputID = pointer.PointerId;
    }
}

void PlayerInputBase::RelayDrag(const PointerEvent& pointer)
{
    if (MultiTouchSupport || pointer.PointerId == _touchingInputID) {
        OnObjectDragged(pointer);
    }
}

void PlayerInputBase::RelayRelease(const PointerEvent& pointer)
{
    if (MultiTouchSupport || pointer.PointerId == _touchingInputID) {
        _touchingInputID = kNoPointer;
        OnObjectReleased(pointer);
    }
}

}  // namespace game
