/*
 * Lets a loose part be dragged in a plane, glide home when let go, or settle into a matching
 * ghost. Initialize hooks it to the input events: selecting fixes the drag plane and the finger's
 * offset, dragging follows the finger, and releasing starts the return. Touching the right ghost
 * during a drag ends all that, and the placed event is raised once the part has settled.
 */
#include "game/minigames/complete_the_figure/rules/interactable_object.h"

#include "game/face/vibration_manager.h"

namespace game::complete_the_figure {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr float kReturnSeconds = 0.35f;
constexpr float kPlaceSeconds = 0.3f;

}  // namespace

void InteractableObject::Initialize()
{
    // Home is wherever the part stands now, in its parent's space, so this must run before any
    // drag.
    _initialPos = Node().LocalPosition();
    IsInteractable = true;
    InputManager->ObjectSelected.Add(this, &InteractableObject::OnObjectSelected);
    InputManager->ObjectReleased.Add(this, &InteractableObject::OnObjectReleased);
    InputManager->PointerDrag.Add(this, &InteractableObject::OnObjectDragged);
    InputManager->SnapAndDrag.Add(this, &InteractableObject::SnapAndDrag);
}

void InteractableObject::OnObjectSelected(const engine::PointerEvent& pointer)
{
    if (!IsInteractable) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    // A return still running would go on pulling the part home against the finger.
    _return.Cancel();
    const Vec3 position = Node().Position();
    _objPlane = {position, Plane->Up()};
    // Keeps the part from jumping to the finger: if it stands at x 2 and the touch meets the plane
    // at 1.5, the offset is 0.5, and a finger at 3 puts it at 3.5. A ray that misses the plane
    // gives no offset.
    _firstTouchPoint = position - _objPlane.Intersect(Camera->ScreenPointToRay(pointer.Position)).value_or(position);
    _moving = true;
}

void InteractableObject::SnapAndDrag(Vec3 screenPosition)
{
    if (!IsHeld()) {
        return;
    }
    if (const auto point = _objPlane.Intersect(Camera->ScreenPointToRay(screenPosition))) {
        Node().SetPosition(*point + _firstTouchPoint);
    }
}

void InteractableObject::OnObjectReleased(Vec3 /*screenPosition*/)
{
    // A part that has been fitted ignores the finger's lift; a return would fight the move into
    // the ghost.
    if (!IsInteractable) {
        return;
    }
    _moving = false;
    _return.Cancel();
    _return = Tween::MoveLocal(Node(), _initialPos, kReturnSeconds).Eased(Ease::OutCubic);
}

void InteractableObject::OnTriggerEnter(engine::Collider& other)
{
    auto* ghost = other.Node().TryGet<BodyPartBehaviour>();
    if (IsHeld() && ghost != nullptr && ghost->BodyPartType == BodyPartType && ghost->IsMissing) {
        IsInteractable = false;
        // Cleared at once, not when the part has settled, so that no second part can claim the
        // same ghost meanwhile.
        ghost->IsMissing = false;
        FitInto(ghost->Node());
    }
}

void InteractableObject::FitInto(engine::Node& ghost)
{
    // As the ghost's sibling it lands true however the figure moves meanwhile.
    Node().SetParent(*ghost.Parent());
    Tween::Scale(Node(), ghost.LocalScale(), kPlaceSeconds).Eased(Ease::OutBack);
    Tween::MoveLocal(Node(), ghost.LocalPosition(), kPlaceSeconds).Eased(Ease::OutCubic);
    // The three tweens last equally long, so the end of this one stands for them all. Listeners
    // hear of the placement before the ghost is hidden, and for the last part that includes the
    // start of the ending.
    Tween::RotateLocal(Node(), ghost.LocalEuler(), kPlaceSeconds).OnComplete([this, ghost = engine::Ref(ghost)] {
        OnPlacedObject.Raise();
        for (const auto& particle : CleanParticle) {
            particle->SetActive(true);
        }
        ghost->SetActive(false);
    });
}

}  // namespace game::complete_the_figure
