#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/physics/contacts.h"
#include "engine/render/camera.h"
#include "game/minigames/complete_the_figure/rules/body_part.h"
#include "game/minigames/shared/snapped_input_manager.h"

namespace game::complete_the_figure {

/// A loose part. It follows a finger, fits itself as soon as it touches its own ghost, and flies home if dropped.
class InteractableObject : public engine::Component, public engine::IContactHandler {
public:
    BodyPart BodyPartType;
    engine::Ref<SnappedInputManager> InputManager;
    /// Switched on once it has been fitted.
    std::vector<engine::Ref<engine::Node>> CleanParticle;

    // Given by the manager.
    engine::Ref<engine::Camera> Camera;
    /// Its up is the normal of the plane that the part is dragged in.
    engine::Ref<engine::Node> Plane;

    /// False from the moment it touches its ghost.
    bool IsInteractable = false;
    engine::Event<> OnPlacedObject;

    void Initialize();
    bool IsHeld() const { return _moving && IsInteractable; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnObjectSelected(const engine::PointerEvent& pointer);
    void OnObjectDragged(const engine::PointerEvent& pointer) { SnapAndDrag({pointer.Position, 0}); }
    void SnapAndDrag(engine::Vec3 screenPosition);
    void OnObjectReleased(engine::Vec3 screenPosition);
    void FitInto(engine::Node& ghost);

    engine::Plane _objPlane;
    /// From the point under the finger to the part.
    engine::Vec3 _firstTouchPoint{0};
    engine::Vec3 _initialPos{0};
    engine::Tween _return;
    bool _moving = false;
};

/// The finger capture of the loose part on its node. A fitted part takes no finger, and any finger that came down on
/// a part drops it by lifting.
class PartInputManager final : public SnappedInputManager {
public:
    void OnPointerUp(const engine::PointerEvent& pointer) override { ObjectReleased.Raise({pointer.Position, 0}); }

private:
    bool CanBeHeld() const override { return Node().Get<InteractableObject>().IsInteractable; }
};

using AngelInteractableObject = InteractableObject;
using DemonInteractableObject = InteractableObject;
using CompleteAngelInputManager = PartInputManager;
using CompleteDemonInputManager = PartInputManager;

}  // namespace game::complete_the_figure
