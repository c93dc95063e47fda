#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// Pointer events reach UI elements and 3D colliders, whichever is drawn on top, and bubble up to the first node with
// a running component that implements the handler. The release and the drags go to where the press went.
namespace engine {

class Camera;
class Node;

/// What lies under a point of the screen.
struct PointerHit {
    /// The node that was hit, or nothing.
    Ref<Node> Target;
    /// For a collider: the camera it was seen through, and where the ray met it.
    Ref<Camera> Viewer;
    Vec3 WorldPoint{0};
};

/// The record of one pointer. It stays at one address for the whole run and is kept up to date, so it may be kept.
struct PointerEvent {
    /// Which touch it is.
    int PointerId = 0;
    /// Where it is now, in screen pixels.
    Vec2 Position{0};
    /// Movement in this frame; zero while the pointer rests.
    Vec2 Delta{0};
    /// Where it came down.
    Vec2 PressPosition{0};
    /// It has moved far enough from the press to count as a drag.
    bool IsDragging = false;

    /// What is under the pointer now, and what was when it came down.
    PointerHit Hit;
    PointerHit PressHit;
    /// The node that took the press, until the release; and the one before it.
    Ref<Node> Pressed;
    Ref<Node> LastPressed;
};

/// Hears a pointer come down on its node, and go up again wherever it is by then.
class IPressHandler {
public:
    /// The pointer came down on the node, or went up after coming down on it.
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    /// After OnPointerUp, if the pointer is still on the node and nothing above it has taken over the drag.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}

protected:
    ~IPressHandler() = default;
};

/// Hears a pointer that came down on its node move, once it has moved a few pixels.
class IDragHandler {
public:
    /// The drag began, moved, or ended with the release.
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~IDragHandler() = default;
};

/// Hears a pointer that is down arrive on its node and leave it.
class IHoverHandler {
public:
    /// A pointer that is down came onto the node, or left it.
    virtual void OnPointerEnter(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerExit(const PointerEvent& /*pointer*/) {}

protected:
    ~IHoverHandler() = default;
};

/// Questions to the pointer-event system.
class Pointers {
public:
    /// The record of the touch with this id, or null if there has never been one.
    static const PointerEvent* Find(int pointerId);
    /// What a press at this point would hit.
    static PointerHit HitTest(Vec2 screenPoint);
    /// Whether the touch with this id is on a UI element.
    static bool IsOverUi(int pointerId);
};

}  // namespace engine
