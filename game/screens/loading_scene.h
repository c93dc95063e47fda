#pragma once

namespace engine {
class Node;
}

namespace game {

/// The cover that the game starts behind. It takes itself away.
void AddLoadingScreen(engine::Node& parent);

}  // namespace game
