#pragma once

namespace game::rope_shapes {

/// Something on the stage that the drag surface may pick up, move about and let go.
class IInteractable {
public:
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnDrag() = 0;
    /// Whether a press may pick it up, and a drag move it.
    virtual bool AllowInteract() = 0;

protected:
    ~IInteractable() = default;
};

}  // namespace game::rope_shapes
