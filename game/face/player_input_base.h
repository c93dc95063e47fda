#pragma once

#include "engine/core/ref.h"
#include "game/face/input_event_handler.h"

namespace game {

/// The base of a mini-game's input. It follows one finger at a time on the InputEventHandler of its own node.
class PlayerInputBase : public engine::Component {
public:
    /// Passes on every finger instead.
    bool MultiTouchSupport = false;

    virtual void ActivateController();
    virtual void DeactivateController();

protected:
    /// An override must call this one.
    void OnStart() override;

    virtual void OnObjectSelected(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnObjectDragged(const engine::PointerEvent& /*pointer*/) {}
    virtual void OnObjectReleased(const engine::PointerEvent& /*pointer*/) {}
    virtual void InitOnActivate() {}

    InputEventHandler& Surface() const;

    /// For a subclass that follows the finger with SmoothDamp.
    engine::Vec3 _velocity{0};

private:
    static constexpr int kNoPointer = -1;

    void RelaySelect(const engine::PointerEvent& pointer);
    void RelayDrag(const engine::PointerEvent& pointer);
    void RelayRelease(const engine::PointerEvent& pointer);

    int _touchingInputID = kNoPointer;
};

}  // namespace game
