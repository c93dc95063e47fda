#include "game/minigames/shared/drag_input_handler.h"

#include <algorithm>

#include "engine/ui/pointer.h"

namespace game {
namespace {

/// More fingers than anyone has: some releases must have been missed.
constexpr std::size_t kMostPointers = 10;

}  // namespace

void DragInputHandler::OnStart()
{
    MultiTouchSupport = true;
    PlayerInputBase::OnStart();
}

void DragInputHandler::OnObjectSelected(const engine::PointerEvent& pointer)
{
    InteractStart = true;
    if (_pointerStack.size() >= kMostPointers) {
        _pointerStack.clear();
    }
    Forget(pointer.PointerId);
    _pointerStack.push_back(pointer.PointerId);
    PointerDownInput.Raise();
}

void DragInputHandler::OnObjectDragged(const engine::PointerEvent& pointer)
{
    if (pointer.PointerId == (_pointerStack.empty() ? 0 : _pointerStack.front())) {
        DragInput.Raise(pointer);
    }
}

void DragInputHandler::OnObjectReleased(const engine::PointerEvent& pointer)
{
    Forget(pointer.PointerId);
}

void DragInputHandler::Forget(int pointerId)
{
    // The rest are turned over, so when one of three fingers lifts, the newest takes over.
    if (std::erase(_pointerStack, pointerId) > 0) {
        std::ranges::reverse(_pointerStack);
    }
}

}  // namespace game
