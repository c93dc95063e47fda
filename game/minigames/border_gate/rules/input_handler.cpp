/*
 * Picks an object by casting a ray from the pointer and drags it until release. A press stores the
 * object, a camera-facing plane through it and the grip offset; each drag event casts a new ray
 * and has Follow turn it into a position. The object's IInteractable is looked up again on each
 * event and may refuse the drag.
 */
#include "game/minigames/border_gate/rules/input_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include "engine/render/camera.h"

namespace game::border_gate {
namespace {

IInteractable* InteractableOf(const engine::Ref<engine::Node>& node)
{
    return node ? node->TryGet<IInteractable>() : nullptr;
}

}  // namespace

void InputHandler::OnPointerDown(const engine::PointerEvent& pointer)
{
    if (!Enabled) {
        return;
    }
    const engine::Ray ray = Camera->ScreenPointToRay(pointer.Position);
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray);
    if (!hit) {
        return;
    }
    engine::Node& object = hit->Collider->Node();
    IInteractable* interactable = object.TryGet<IInteractable>();
    if (interactable == nullptr || !interactable->AllowInteract()) {
        return;
    }
    _touchObj = object;
    // The plane is fixed at the press, so a free drag keeps the object in it even if the camera
    // moves later.
    _objPlane = {.Point = object.Position(), .Normal = -Camera->Node().Forward()};
    const std::optional<engine::Vec3> meeting = _objPlane.Intersect(ray);
    // The offset from the touched point to the object's origin, so that a free drag does not make
    // it jump. An object at x = 2 touched at x = 1.5 gives 0.5, and a finger at x = 3 then puts it
    // at 3.5. If the ray misses the plane, the offset is zero.
    _firstTouchPoint = object.Position() - meeting.value_or(object.Position());
    interactable->OnPointerDown();
}

void InputHandler::OnDrag(const engine::PointerEvent& pointer)
{
    IInteractable* interactable = InteractableOf(_touchObj);
    if (!Enabled || interactable == nullptr || !interactable->Draggable() || !interactable->AllowInteract()) {
        return;
    }
    const engine::Ray ray = Camera->ScreenPointToRay(pointer.Position);
    const std::optional<engine::Vec3> meeting = _objPlane.Intersect(ray);
    if (!meeting) {
        return;
    }
    // Without a place the object stays where it is, but it is still told of the drag.
    if (const std::optional<engine::Vec3> place = Follow(ray, *meeting)) {
        _touchObj->SetPosition(*place);
    }
    interactable->OnDrag();
}

void InputHandler::OnPointerUp(const engine::PointerEvent& /*pointer*/)
{
    IInteractable* interactable = InteractableOf(_touchObj);
    if (!Enabled || interactable == nullptr) {
        return;
    }
    // The object hears of the release before it is forgotten; later drags then find nothing to
    // move.
    interactable->OnPointerUp();
    _touchObj = {};
}

// Free mode uses the meeting point and grip offset. The other two ignore both and put the object
// where the ray meets its own height or depth.
std::optional<engine::Vec3> InputHandler::Follow(const engine::Ray& ray, engine::Vec3 meeting) const
{
    const engine::Vec3 at = _touchObj->Position();
    if (PositionSetType == PositionSetType::Free) {
        return meeting + _firstTouchPoint;
    }
    // Along a unit ray, the distance to the object's own height (or depth) over the sine of the ray's slope to that
    // plane is where the ray meets it: the plane's intersection, which also tells a ray that runs away from it.
    const bool keepsHeight = PositionSetType == PositionSetType::StaticY;
    const engine::Plane held{.Point = at, .Normal = keepsHeight ? engine::kUp : engine::kForward};
    std::optional<engine::Vec3> place = held.Intersect(ray);
    if (!place) {
        return std::nullopt;
    }
    // Limits apply only in their own mode, and std::clamp needs each minimum to be no greater than
    // its maximum. With z limited to -1 and 3, a meeting at 5 gives 3.
    if (keepsHeight && StaticYClampZ) {
        place->z = std::clamp(place->z, StaticYClampZMin, StaticYClampZMax);
    }
    if (!keepsHeight && StaticZClampY) {
        place->y = std::clamp(place->y, StaticZClampYMin, StaticZClampYMax);
    }
    if (!keepsHeight && StaticZClampX) {
        place->x = std::clamp(place->x, StaticZClampXMin, StaticZClampXMax);
    }
    return place;
}

}  // namespace game::border_gate
