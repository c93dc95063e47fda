#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A window on taller content, which is moved by dragging or the wheel and glides on after a flick.
class ScrollView : public Component, public IDragHandler {
public:
    /// Hangs on the top edge; give it its height with SetSize.
    Ref<RectTransform> Content;

    /// Pixels of content hidden above the top.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnLateUpdate() override;

    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

/// Makes a child that is a clipped scroll view with empty content.
ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement);

}  // namespace engine
