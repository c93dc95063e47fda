/*
 * Forwards presses and releases to the surface's own event and then to the static one, so a
 * listener can follow one surface or all of them; drags have no static event.
 */
#include "game/face/input_event_handler.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace game {

void InputEventHandler::OnPointerDown(const engine::PointerEvent& pointer)
{
    PointerDowned.Raise(pointer);
    PointerDownStatic.Raise(pointer);
}

void InputEventHandler::OnPointerUp(const engine::PointerEvent& pointer)
{
    PointerUpped.Raise(pointer);
    PointerUpStatic.Raise(pointer);
}

InputEventHandler& AddInputSurface(engine::Node& parent)
{
    return engine::AddTouchArea(parent, "InputSurface").Node().Add<InputEventHandler>();
}

}  // namespace game
