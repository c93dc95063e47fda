#pragma once

namespace engine {
class Node;
}

namespace game {

class FeedbackBanners;
class GamePanelUI;

GamePanelUI& AddGamePanel(engine::Node& canvas);

/// The part of the HUD that praises and scolds.
FeedbackBanners& AddFeedbackBanners(engine::Node& panel);

}  // namespace game
