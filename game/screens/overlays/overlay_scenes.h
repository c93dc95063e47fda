#pragma once

namespace engine {
class Node;
}

namespace game {

void AddDescriptionOverlay(engine::Node& canvas);
/// Answers the overlay's node.
engine::Node& AddTutorialHandOverlay(engine::Node& canvas);

}  // namespace game
