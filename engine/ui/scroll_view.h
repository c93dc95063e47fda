#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The way that the content of a scroll view moves.
enum class ScrollAxis { Vertical, Horizontal };

/// A window on larger content, which is moved by dragging and glides on after a flick. The wheel moves a vertical one:
/// of several, the one that was last shown or pressed.
class ScrollView : public Component, public IDragHandler {
public:
    /// A view that scrolls along this axis.
    explicit ScrollView(ScrollAxis axis) : _axis(axis) {}

    /// Hangs on the top or the left edge; give it its length with SetSize.
    Ref<RectTransform> Content;
    /// Raised when the offset has changed.
    Event<> Scrolled;

    /// Pixels of content hidden beyond that edge.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void OnEnable() override { ClaimWheel(); }

private:
    void OnLateUpdate() override;
    void ClaimWheel();
    float WheelNotches();
    /// The way the content moves as the offset grows.
    Vec2 Direction() const { return _axis == ScrollAxis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

    static inline Ref<ScrollView> _wheelHolder;

    ScrollAxis _axis;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

/// Makes a child that is a clipped scroll view with empty content.
ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement,
                          ScrollAxis axis = ScrollAxis::Vertical);

}  // namespace engine
