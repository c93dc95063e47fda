/*
 * Turns pointer events into the dragging of one object. A press casts a ray and, if it finds a
 * willing interactable, stores its node, a plane through it that faces the camera, and the grab
 * offset. Drags and the release work from that stored state and do nothing while no node is held.
 * A drag moves the node first and tells the interactable afterwards.
 */
#include "game/minigames/rope_shapes/rules/input_container.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/minigames/rope_shapes/rules/interactable.h"

namespace game::rope_shapes {
namespace {

using engine::Vec3;

// Gives null both for an empty handle and for a node without an interactable, so the handlers need
// a single check.
IInteractable* InteractableOn(const engine::Ref<engine::Node>& node)
{
    return node ? node->TryGet<IInteractable>() : nullptr;
}

}  // namespace

engine::Ray InputContainer::GenerateTouchRay() const
{
    const engine::Vec2 pointer = engine::Input::Position();
    const Vec3 near = Camera->ScreenToWorld({pointer, Camera->NearPlane});
    const Vec3 far = Camera->ScreenToWorld({pointer, Camera->FarPlane});
    return {near, engine::Normalized(far - near)};
}

void InputContainer::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    if (!Enabled) {
        return;
    }
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(GenerateTouchRay());
    engine::Ref<engine::Node> object = hit ? engine::Ref(hit->Collider->Node()) : engine::Ref<engine::Node>();
    IInteractable* interactable = InteractableOn(object);
    if (interactable == nullptr || !interactable->AllowInteract()) {
        return;
    }
    _touchObj = object;
    const Vec3 position = object->Position();
    _objPlane = {.Point = position, .Normal = -Camera->Node().Forward()};
    const engine::Ray ray = Camera->ScreenPointToRay(engine::Input::Position());
    // This is an offset, not a point: an object at x = 2 grabbed at 1.7 keeps 0.3, and a later
    // meeting at 3 puts it at 3.3. Without it a free drag would begin with a jump to the pointer.
    _firstTouchPoint = position - _objPlane.Intersect(ray).value_or(position);
    interactable->OnPointerDown();
}

void InputContainer::OnDrag(const engine::PointerEvent& /*pointer*/)
{
    IInteractable* interactable = InteractableOn(_touchObj);
    if (!Enabled || interactable == nullptr || !interactable->AllowInteract()) {
        return;
    }
    const engine::Ray ray = Camera->ScreenPointToRay(engine::Input::Position());
    // Every mode needs this meeting, though only the free one uses its distance; a ray that misses
    // the grab plane moves nothing.
    const std::optional<Vec3> meeting = _objPlane.Intersect(ray);
    if (!meeting) {
        return;
    }
    const float distance = glm::distance(ray.Origin, *meeting);
    switch (PositionSetType) {
        case PositionSetType::Free: FreePositionSet(ray, distance); break;
        case PositionSetType::StaticY: StaticYPositionSet(ray, distance); break;
        case PositionSetType::StaticZ: StaticZPositionSet(ray, distance); break;
    }
    interactable->OnDrag();
}

void InputContainer::OnPointerUp(const engine::PointerEvent& /*pointer*/)
{
    IInteractable* interactable = InteractableOn(_touchObj);
    // Unlike a drag, a release does not ask AllowInteract, so an object that turned unwilling
    // while held is still told and dropped.
    if (!Enabled || interactable == nullptr) {
        return;
    }
    interactable->OnPointerUp();
    _touchObj = {};
}

void InputContainer::FreePositionSet(const engine::Ray& ray, float distance)
{
    _touchObj->SetPosition(ray.At(distance) + _firstTouchPoint);
}

void InputContainer::StaticYPositionSet(const engine::Ray& ray, float /*distance*/)
{
    MoveTo(ray, 1);
    if (StaticYClampZ) {
        Vec3 position = _touchObj->Position();
        // std::clamp is undefined when its upper bound lies below its lower one, so the upper is
        // raised first: a range of 2 to 0 pins z at 2.
        position.z = std::clamp(position.z, StaticYClampZMin, std::max(StaticYClampZMin, StaticYClampZMax));
        _touchObj->SetPosition(position);
    }
}

void InputContainer::StaticZPositionSet(const engine::Ray& ray, float /*distance*/)
{
    MoveTo(ray, 2);
}

// Axis 1 is height and axis 2 is depth. No grab offset is added here, so the object's own position
// comes under the pointer.
void InputContainer::MoveTo(const engine::Ray& ray, int keptAxis)
{
    const Vec3 position = _touchObj->Position();
    Vec3 normal(0);
    normal[keptAxis] = 1;
    // The plane's own meeting test refuses a ray along it or away from it, where dividing by the sine of the ray's
    // slope to the plane would throw the object off to infinity or behind the camera.
    if (std::optional<Vec3> point = engine::Plane{position, normal}.Intersect(ray)) {
        // Exactly, so that many small drags never let it creep off its plane.
        (*point)[keptAxis] = position[keptAxis];
        _touchObj->SetPosition(*point);
    }
}

}  // namespace game::rope_shapes
