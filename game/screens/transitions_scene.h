#pragma once

namespace engine {
class Node;
}

namespace game {

/// All nine transitions. Each hides the whole screen half a second after it starts, which is when scenes are swapped.
void AddTransitions(engine::Node& canvas);

}  // namespace game
