/*
 * Turns a frame's touches into handler calls, one touch after the other: its record is updated,
 * then come changes of hover, a press or a drag, and the release. A target is found by climbing
 * from the hit node to the first node with a running handler of the wanted kind. The targets for
 * press and drag are chosen when the pointer comes down and serve until the release, unless a drag
 * on another node ends the press early.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A finger wobbles; it drags once it is this many pixels from where it came down.
constexpr float kDragThreshold = 10;

/// Calls `visit(Handler&)` for each running component of the node that is such a handler.
template <class Handler, class Visitor>
void ForEachHandler(const Node& node, Visitor&& visit)
{
    node.ForEach<Component>([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler != nullptr && component.IsRunning()) {
            visit(*handler);
        }
    });
}

/// The first node, from this one upwards, that has such a handler.
template <class Handler>
Ref<Node> Bubble(Ref<Node> from)
{
    for (Node* node = from.Get(); node != nullptr; node = node->Parent()) {
        bool handles = false;
        ForEachHandler<Handler>(*node, [&](Handler&) { handles = true; });
        if (handles) {
            return node;
        }
    }
    return nullptr;
}

// Reaches the running handlers on this node alone, without climbing further. An empty reference is
// skipped, so callers can pass Pressed or Dragged unchecked.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event)
{
    if (node) {
        ForEachHandler<Handler>(*node, [&](Handler& handler) { Guarded([&] { (handler.*handle)(event); }); });
    }
}

}  // namespace

void PointerDispatcher::Dispatch(const std::vector<Touch>& touches)
{
    // Records outlive their touches, so one without a touch in this frame would otherwise keep its
    // old movement.
    for (Pointer& pointer : _pointers) {
        pointer.Event.Delta = Vec2(0);
    }
    for (const Touch& touch : touches) {
        Pointer& pointer = RecordOf(touch.Id);
        pointer.Event.Position = touch.Position;
        pointer.Event.Delta = touch.Delta;
        pointer.Event.Hit = Pointers::HitTest(touch.Position);

        Hover(pointer, Bubble<IHoverHandler>(pointer.Event.Hit.Target));
        if (touch.Phase == TouchPhase::Began) {
            Press(pointer);
        } else if (touch.Delta != Vec2(0)) {
            Drag(pointer);
        }
        if (!touch.IsDown()) {
            // Any movement was handled above, so the last OnDrag comes before OnEndDrag. A touch
            // that is up without having Ended still gets OnPointerUp, but no click.
            Release(pointer, touch.Phase == TouchPhase::Ended);
            Hover(pointer, nullptr);
        }
    }
}

const PointerEvent* PointerDispatcher::Find(int pointerId) const
{
    return pointerId >= 0 && pointerId < std::ssize(_pointers) ? &_pointers[pointerId].Event : nullptr;
}

PointerDispatcher::Pointer& PointerDispatcher::RecordOf(int pointerId)
{
    // Ids serve as indices, so gaps are filled: if id 2 comes first, records 0, 1 and 2 are made.
    while (std::ssize(_pointers) <= pointerId) {
        _pointers.push_back({.Event = {.PointerId = static_cast<int>(_pointers.size())}});
    }
    return _pointers[pointerId];
}

void PointerDispatcher::Press(Pointer& pointer)
{
    PointerEvent& event = pointer.Event;
    event.PressPosition = event.Position;
    event.PressHit = event.Hit;
    event.Pressed = Bubble<IPressHandler>(event.Hit.Target);
    Send(event.Pressed, &IPressHandler::OnPointerDown, event);
    // The search starts at the hit node and not at Pressed, so a button can take the press while
    // the list around it takes the drag.
    pointer.Dragged = Bubble<IDragHandler>(event.Hit.Target);
}

void PointerDispatcher::Drag(Pointer& pointer)
{
    PointerEvent& event = pointer.Event;
    if (!event.IsDragging) {
        // The distance is measured from the press, not from the last frame. After a press at (100,
        // 100), a pointer at (106, 108) is exactly 10 away and starts the drag.
        if (!pointer.Dragged || glm::distance(event.Position, event.PressPosition) < kDragThreshold) {
            return;
        }
        event.IsDragging = true;
        Send(pointer.Dragged, &IDragHandler::OnBeginDrag, event);
        // A button on a list that has begun to scroll is no longer being pressed.
        if (event.Pressed != pointer.Dragged) {
            Send(event.Pressed, &IPressHandler::OnPointerUp, event);
            // With Pressed cleared, Release() sends this node neither a second OnPointerUp nor a
            // click.
            event.LastPressed = std::exchange(event.Pressed, nullptr);
        }
    }
    Send(pointer.Dragged, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Release(Pointer& pointer, bool mayClick)
{
    PointerEvent& event = pointer.Event;
    Send(event.Pressed, &IPressHandler::OnPointerUp, event);
    if (mayClick && Bubble<IPressHandler>(event.Hit.Target) == event.Pressed) {
        Send(event.Pressed, &IPressHandler::OnPointerClick, event);
    }
    if (event.IsDragging) {
        Send(pointer.Dragged, &IDragHandler::OnEndDrag, event);
    }
    // Keeps the older LastPressed if no node holds the press, for instance because Drag() has
    // already moved it there.
    if (event.Pressed) {
        event.LastPressed = event.Pressed;
    }
    event.Pressed = nullptr;
    event.IsDragging = false;
    pointer.Dragged = nullptr;
}

void PointerDispatcher::Hover(Pointer& pointer, Ref<Node> node)
{
    if (node != pointer.Hovered) {
        // Hovered is updated before the old node hears its exit, and the exit comes before the new
        // node's enter.
        Send(std::exchange(pointer.Hovered, node), &IHoverHandler::OnPointerExit, pointer.Event);
        Send(node, &IHoverHandler::OnPointerEnter, pointer.Event);
    }
}

}  // namespace engine
