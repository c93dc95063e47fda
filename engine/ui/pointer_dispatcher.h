#pragma once

#include <deque>
#include <vector>

#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns touches into the calls of the handlers in pointer.h.
class PointerDispatcher {
public:
    /// Calls the handlers for this frame's touches.
    void Dispatch(const std::vector<Touch>& touches);
    /// The record of a pointer, or null if there has never been one.
    const PointerEvent* Find(int pointerId) const;

private:
    struct Pointer {
        PointerEvent Event;
        Ref<Node> Dragged;
        Ref<Node> Hovered;
    };

    Pointer& RecordOf(int pointerId);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, Ref<Node> node);

    /// By id. A deque, because the game may keep the address of a record.
    std::deque<Pointer> _pointers;
};

}  // namespace engine
