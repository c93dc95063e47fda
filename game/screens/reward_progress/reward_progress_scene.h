#pragma once

namespace engine {
class Node;
}

namespace game {

/// Builds the reward-progress popup, closed. The buttons of both its steps are the nodes "OfferButton" and
/// "NoThanksButton".
void AddLevelCompletePopup(engine::Node& canvas);

}  // namespace game
