#pragma once

namespace engine {
class Node;
}

namespace game {

class ChestOpeningMetaMiniGameManager;
class RewardedKeysManager;

/// Builds the keys' manager with both chest rooms below it, closed.
RewardedKeysManager& AddRewardedKeys(engine::Node& parent);

/// Gives a room its flat part: the heading, the three keys, and the buttons "MoreKeysButton" and "NoThanksButton".
void AddChestRoomCanvas(ChestOpeningMetaMiniGameManager& room, bool heaven);

}  // namespace game
