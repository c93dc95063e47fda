/*
 * Moves the scanner by the joystick while it is switched on. Switching on returns it to its start
 * and subscribes Move to the component's own OnUpdate, raised on each physics step; switching off
 * unsubscribes it.
 */
#include "game/minigames/border_gate/rules/xray_controller.h"

#include "game/minigames/shared/on_screen_joystick.h"

namespace game::border_gate {
namespace {

/// One step along an axis, unless the scanner already stands beyond the limit that the push heads for.
float Stepped(float at, float push, float least, float most, float sensitivity)
{
    // With a limit of 0.8 and a sensitivity of 0.08, a full push at 0.75 gives 0.83; the next
    // outward push returns 0.83 unchanged.
    if ((push > 0 && at > most) || (push <= 0 && at < least)) {
        return at;
    }
    return at + push * sensitivity;
}

}  // namespace

void XrayController::Interaction_SetActive(bool active)
{
    _enabled = active;
    _xRayModel->SetActive(active);
    // Removed first, so that switching on twice does not subscribe Move twice.
    OnUpdate.Remove(this, &XrayController::Move);
    if (active) {
        Node().SetLocalPosition(_startPosition);
        OnUpdate.Add(this, &XrayController::Move);
    }
}

void XrayController::Move()
{
    const engine::Vec2 direction = _joystick->Direction();
    const engine::Vec2 change = direction - _lastDirection;
    if (glm::dot(change, change) < kLeastChange) {
        return;
    }
    _lastDirection = direction;
    _targetPos = Node().LocalPosition();
    _targetPos.y = Stepped(_targetPos.y, _joystick->Vertical(), _yClampMin, _yClampMax, _ySensitivity);
    _targetPos.x = Stepped(_targetPos.x, _joystick->Horizontal(), _xClampMin, _xClampMax, _xSensitivity);
    Node().SetLocalPosition(_targetPos);
}

}  // namespace game::border_gate
