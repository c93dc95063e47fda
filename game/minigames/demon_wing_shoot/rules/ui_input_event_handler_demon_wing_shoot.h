#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game::demon_wing_shoot {

/// Tells where a finger is pressed on its node, dragged and lifted, as (x, y, 0) on the screen. The bow steers by
/// its stick instead; this is there for whatever else wants the finger.
class UIInputEventHandlerDemonWingShoot : public engine::Component,
                                          public engine::IPressHandler,
                                          public engine::IDragHandler {
public:
    engine::Event<engine::Vec3> PointerDowned;
    engine::Event<engine::Vec3> PointerDragged;
    engine::Event<engine::Vec3> PointerUpped;

    void OnPointerDown(const engine::PointerEvent& pointer) override { PointerDowned.Raise({pointer.Position, 0}); }
    void OnDrag(const engine::PointerEvent& pointer) override { PointerDragged.Raise({pointer.Position, 0}); }
    void OnPointerUp(const engine::PointerEvent& pointer) override { PointerUpped.Raise({pointer.Position, 0}); }
};

}  // namespace game::demon_wing_shoot
