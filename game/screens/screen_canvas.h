#pragma once

namespace engine {
class Node;
}

namespace game {

class GamePanelUI;
class NoConnectionPopupUI;
class UIManager;

/// The parts of the screen canvas that a manager needs.
struct ScreenCanvas {
    UIManager& Manager;
    GamePanelUI& Hud;
    NoConnectionPopupUI& NoConnectionPopup;
};

/// Builds the canvas with every screen element on it, all of them closed.
ScreenCanvas AddScreenCanvas(engine::Node& parent);

}  // namespace game
