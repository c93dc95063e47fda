#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/minigames/rope_shapes/rules/interactable.h"

namespace engine {
class Collider;
}

namespace game::rope_shapes {

/// The colours that a rope's end comes in.
enum class SlotColors { Red = 0, Blue = 1, Green = 2, Purple = 3 };

/// The handle at a rope's end. It can be picked up whenever it is not already held, and springs back to where it
/// started when it is let go.
class ShapeRopeController : public engine::Component, public IInteractable {
public:
    /// Its colour, which the rules leave to the look.
    SlotColors SlotColor = SlotColors::Red;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDrag() override {}
    bool AllowInteract() override { return _interactable; }

    /// From a press until its release.
    bool IsHeld() const { return _draggable; }
    /// Where it rests.
    engine::Vec3 InitialPosition() const { return _initialPosition; }

protected:
    void OnStart() override;

private:
    bool _interactable = false;
    bool _draggable = false;
    engine::Vec3 _initialPosition{0};
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game::rope_shapes
