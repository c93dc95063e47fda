#pragma once

namespace engine {
class Node;
}

namespace game {

class SagaMapManager;

/// Builds the map, hidden. Its tap target is the node "TapToContinue".
SagaMapManager& AddSagaMap(engine::Node& parent);

}  // namespace game
