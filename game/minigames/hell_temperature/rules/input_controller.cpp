/*
 * Keeps the set of fingers that are down, and raises the knob's events from it.
 */
#include "game/minigames/hell_temperature/rules/input_controller.h"

#include "game/face/vibration_manager.h"

namespace game::hell_temperature {

void HellTemperatureInputController::OnPointerDown(const engine::PointerEvent& pointer)
{
    if (_touchIdList.insert(pointer.PointerId).second) {
        PointerDown.Raise();
    }
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void HellTemperatureInputController::OnDrag(const engine::PointerEvent& /*pointer*/)
{
    if (!_touchIdList.empty()) {
        Drag.Raise();
    }
}

void HellTemperatureInputController::OnPointerUp(const engine::PointerEvent& pointer)
{
    // With fingers 1 and 2 down, lifting 1 raises nothing and lifting 2 raises Release. A finger
    // that OnDisable has forgotten raises nothing.
    if (_touchIdList.erase(pointer.PointerId) > 0 && _touchIdList.empty()) {
        Release.Raise();
    }
}

}  // namespace game::hell_temperature
