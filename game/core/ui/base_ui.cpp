/*
 * Runs the open and close sequences, with a hook on either side of the node's switch and the event
 * last.
 */
#include "game/core/ui/base_ui.h"

#include "engine/scene/node.h"

namespace game {

void BaseUI::Initialize()
{
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(const std::any& data)
{
    if (_isOpen) {
        return;
    }
    // Set before the hooks, so a nested Open does nothing.
    _isOpen = true;
    OnBeforeOpen(data);
    Node().SetActive(true);
    OnAfterOpen(data);
    Opened.Raise();
}

void BaseUI::Close()
{
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    OnBeforeClose();
    Node().SetActive(false);
    OnAfterClose();
    Closed.Raise();
}

}  // namespace game
