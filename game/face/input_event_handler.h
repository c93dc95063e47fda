#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

/// Turns the touches on its node's collider or touch area into events. It hears none while disabled.
class InputEventHandler : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    using PointerEvent = engine::Event<const engine::PointerEvent&>;

    /// Raised for every surface, after its own event.
    static inline PointerEvent PointerDownStatic;
    static inline PointerEvent PointerUpStatic;

    PointerEvent PointerDowned;
    PointerEvent PointerDragged;
    PointerEvent PointerUpped;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override { PointerDragged.Raise(pointer); }
};

/// A surface that also tells when a pointer arrives on it and leaves it.
class ExtendedInputEventHandler : public InputEventHandler, public engine::IHoverHandler {
public:
    PointerEvent PointerEntered;
    PointerEvent PointerExited;

    void OnPointerEnter(const engine::PointerEvent& pointer) override { PointerEntered.Raise(pointer); }
    void OnPointerExit(const engine::PointerEvent& pointer) override { PointerExited.Raise(pointer); }
};

/// Makes an invisible surface over the whole of a canvas or UI element. A PlayerInputBase goes on the same node.
InputEventHandler& AddInputSurface(engine::Node& parent);

}  // namespace game
