/*
 * Scrolls content by moving its node, whose local position is the only record of the offset. Drag
 * events move it at once and add up the frame's movement; the late update turns that into a speed,
 * and after the release lets it glide and adds the wheel. Every move passes through ScrollTo,
 * which keeps it in range. All views share one wheel holder, so a notch moves a single view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 140;
/// The share of a flick's speed that is left after a second.
constexpr float kGlideRetention = 0.05f;
/// How quickly the speed of a flick follows the finger, per second; smoothing hides the jitter of single frames.
constexpr float kFlickResponse = 20;

}  // namespace

float ScrollView::Offset() const
{
    return glm::dot(Vec2(Content->Node().LocalPosition()), Direction());
}

float ScrollView::MaxOffset() const
{
    // Content of 1000 in a view of 400 gives 600; content shorter than the view gives 0, which
    // pins it to its edge.
    return std::max(0.0f, glm::dot(Content->Size() - Node().Get<RectTransform>().Size(), glm::abs(Direction())));
}

void ScrollView::ScrollTo(float offset)
{
    const float before = Offset();
    Content->Node().SetLocalPosition({Direction() * std::clamp(offset, 0.0f, MaxOffset()), 0});
    if (Offset() != before) {
        Scrolled.Raise();
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& /*pointer*/)
{
    _dragging = true;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    // Subtracting the transformed origin removes the node's position, leaving the movement in its
    // own turned and scaled space.
    const Vec2 moved = Node().ToLocal({pointer.Delta, 0}) - Node().ToLocal(Vec3(0));
    const float dragged = glm::dot(moved, Direction());
    _draggedThisFrame += dragged;
    ScrollTo(Offset() + dragged);
}

void ScrollView::OnEndDrag(const PointerEvent& /*pointer*/)
{
    _dragging = false;
}

void ScrollView::OnLateUpdate()
{
    const float deltaTime = Time::UnscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    // A view that was hidden in mid-drag never hears the release.
    _dragging = _dragging && Input::TouchCount() > 0;
    if (_dragging) {
        // At 60 frames per second the speed goes a third of the way to the finger's each frame. A
        // frame without duration keeps it, as there is nothing to divide by.
        _velocity = deltaTime > 0 ? Lerp(_velocity, dragged / deltaTime, kFlickResponse * deltaTime) : _velocity;
        return;
    }
    // As a power of the time, the loss does not depend on the frame rate: 0.22 of the speed is
    // left after half a second.
    _velocity *= std::pow(kGlideRetention, deltaTime);
    ScrollTo(Offset() + _velocity * deltaTime - WheelNotches() * kPixelsPerNotch);
}

void ScrollView::ClaimWheel()
{
    if (_axis == ScrollAxis::Vertical) {
        _wheelHolder = this;
    }
}

float ScrollView::WheelNotches()
{
    const Ref<engine::Node> pressed = Input::WasPressed() ? Pointers::Find(0)->PressHit.Target : nullptr;
    // A holder that is gone or no longer running gives up the wheel to the next vertical view that
    // asks.
    if ((pressed && pressed->IsBelow(Node())) || !_wheelHolder || !_wheelHolder->IsRunning()) {
        ClaimWheel();
    }
    return _wheelHolder.Get() == this ? Input::Wheel() : 0;
}

ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement, ScrollAxis axis)
{
    // With the pivot on the top edge, SetSize lengthens the content downwards and the offset stays
    // 0.
    constexpr Placement kFromTop{.At = anchor::kTopEdge, .Pivot = {0.5f, 1}};
    constexpr Placement kFromLeft{.At = {{0, 0}, {0, 1}}, .Pivot = {0, 0.5f}};
    Node& window = AddTouchArea(parent, std::move(name), placement).Node();
    window.Add<ClipRect>();
    Node& content = AddElement(window, "Content", axis == ScrollAxis::Vertical ? kFromTop : kFromLeft);
    ScrollView& view = window.Add<ScrollView>(axis);
    view.Content = content.Get<RectTransform>();
    return view;
}

}  // namespace engine
