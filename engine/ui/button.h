#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns a click on its node, or on anything below it, into an event. It is drawn squashed while held and dimmed while
/// not interactable, without touching the node's transform.
class Button : public Component, public IPressHandler {
public:
    /// Raised on each click while it is interactable.
    Event<> Clicked;
    /// When off, it is dimmed and clicks do nothing.
    bool IsInteractable = true;
    /// The size it is drawn at while held; 1 for a button that covers the screen.
    float PressedScale = 0.93f;

    /// Whether a pointer that came down on it is still down.
    bool IsHeld() const { return _held; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnDisable() override { _held = false; }

private:
    bool _held = false;
};

/// Makes a child with an image that takes touches, and a button.
Button& AddButton(Node& parent, std::string name, Sprite sprite, const Placement& placement = {});

}  // namespace engine
