#pragma once

namespace engine {
class Node;
}

namespace game {

class NoConnectionPopupUI;

void AddLevelEndPopup(engine::Node& canvas);
/// All four: heaven's and hell's, after a loss and after a bonus level. Their buttons are the nodes "RetryButton" and
/// "NoThanksButton".
void AddSecondChancePopups(engine::Node& canvas);
NoConnectionPopupUI& AddNoConnectionPopup(engine::Node& canvas);

}  // namespace game
