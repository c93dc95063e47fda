#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

/// Lets the collider on its node capture a finger that comes down on it or slides onto it. Each finger holds at most
/// one object, and a free finger takes over an object that another holds. Positions are screen pixels.
class SnappedInputManager : public engine::Component,
                            public engine::IPressHandler,
                            public engine::IDragHandler,
                            public engine::IHoverHandler {
public:
    /// A finger has been captured: grab here.
    engine::Event<const engine::PointerEvent&> ObjectSelected;
    /// In every frame of the capture, whether the finger moved or not: follow here.
    engine::Event<engine::Vec3> SnapAndDrag;
    /// A pointer that came down on the object has moved.
    engine::Event<const engine::PointerEvent&> PointerDrag;
    /// The captured finger has left the screen: drop here.
    engine::Event<engine::Vec3> ObjectReleased;
    /// A pointer has left the object or been lifted. It ends no capture.
    engine::Event<engine::Vec3> PointerExit;

    /// Whether it holds a finger.
    bool ThisSnaps = false;

    /// The fingers that hold something.
    static std::vector<int>& TouchIdList();

    void OnPointerDown(const engine::PointerEvent& pointer) override { OnPointerEnter(pointer); }
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override { PointerDrag.Raise(pointer); }
    void OnPointerUp(const engine::PointerEvent& pointer) override { OnPointerExit(pointer); }
    void OnPointerExit(const engine::PointerEvent& pointer) override { PointerExit.Raise({pointer.Position, 0}); }

protected:
    /// While this is false the object neither captures nor follows a finger.
    virtual bool CanBeHeld() const { return true; }

private:
    void OnUpdate() override;
    void FollowFinger();

    int _pointerId = 0;
    engine::Vec3 _lastTouchPosition{0};
};

}  // namespace game
