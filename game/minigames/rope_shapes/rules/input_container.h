#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/minigames/rope_shapes/rules/position_set_type.h"

namespace engine {
class Camera;
}

namespace game::rope_shapes {

/// A surface that picks up the interactable under a press and drags it about with the pointer until the release. It
/// reads the primary pointer's position, whichever finger the event is for.
class InputContainer : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    engine::Ref<engine::Camera> Camera;
    rope_shapes::PositionSetType PositionSetType = PositionSetType::Free;
    /// While false it picks up, moves and lets go of nothing.
    bool Enabled = true;
    /// Clamp Z on Static Y: keeps a dragged object's depth within the range while it keeps its height.
    bool StaticYClampZ = false;
    float StaticYClampZMin = 0;
    float StaticYClampZMax = 0;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// From the camera's near plane to its far plane, through the pointer.
    engine::Ray GenerateTouchRay() const;
    /// Where the ray meets the grab plane, this far along it, held by the point where it was grabbed.
    void FreePositionSet(const engine::Ray& ray, float distance);
    /// Under the pointer at the object's own height, or own depth. A ray that never meets that plane in front of the
    /// camera leaves the object where it is.
    void StaticYPositionSet(const engine::Ray& ray, float distance);
    void StaticZPositionSet(const engine::Ray& ray, float distance);

    /// What is being dragged, if anything.
    engine::Ref<engine::Node> TouchObject() const { return _touchObj; }

private:
    /// Where the ray meets the plane through the object across this axis, keeping that coordinate.
    void MoveTo(const engine::Ray& ray, int keptAxis);

    engine::Plane _objPlane;
    engine::Vec3 _firstTouchPoint{0};
    engine::Ref<engine::Node> _touchObj;
};

}  // namespace game::rope_shapes
