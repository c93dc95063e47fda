#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Camera;
}

namespace game::border_gate {

/// Something in the scene that the gate's input handler may pick up and drag.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnDrag() = 0;
    virtual bool AllowInteract() = 0;
    virtual bool Draggable() = 0;
};

/// How a dragged object follows the finger: at its own height, at its own depth, or freely in the plane that faces
/// the camera.
enum class PositionSetType { StaticY = 0, StaticZ = 1, Free = 2 };

/// Picks the interactable under a press on its screen area and drags it. Nothing at the border implements
/// IInteractable, so here it never picks anything: the verdict comes from the buttons, the scanner from its stick.
class InputHandler : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    engine::Ref<engine::Camera> Camera;
    border_gate::PositionSetType PositionSetType = PositionSetType::Free;
    bool Enabled = true;
    bool StaticYClampZ = false;
    float StaticYClampZMin = 0;
    float StaticYClampZMax = 0;
    bool StaticZClampX = false;
    float StaticZClampXMin = 0;
    float StaticZClampXMax = 0;
    bool StaticZClampY = false;
    float StaticZClampYMin = 0;
    float StaticZClampYMax = 0;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

private:
    /// Where the object goes for a screen ray that meets its plane; nothing for a ray that does not run toward the
    /// plane that it is held in.
    std::optional<engine::Vec3> Follow(const engine::Ray& ray, engine::Vec3 meeting) const;

    engine::Plane _objPlane;
    engine::Vec3 _firstTouchPoint{0};
    engine::Ref<engine::Node> _touchObj;
};

}  // namespace game::border_gate
