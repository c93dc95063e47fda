#pragma once

namespace engine {
class Node;
}

namespace game {

void AddDescriptionOverlay(engine::Node& canvas);
void AddTutorialHandOverlay(engine::Node& canvas);

}  // namespace game
