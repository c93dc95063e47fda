#pragma once

namespace engine {
class Node;
}

namespace game {

class Floating3DItemOverlayUIsHandler;

/// Builds the key bubble, both money bubbles and the key slots, all closed, with the camera that shows them.
Floating3DItemOverlayUIsHandler& AddFloatingOverlays(engine::Node& canvas);

}  // namespace game
