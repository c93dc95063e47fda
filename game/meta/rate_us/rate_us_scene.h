#pragma once

namespace engine {
class Node;
}

namespace game {

/// Builds the prompt, closed. Its buttons are the nodes "RateButton" and "NoThanksButton".
void AddRateUsOverlay(engine::Node& canvas);

}  // namespace game
