#pragma once

namespace game {

/// How the HUD celebrates or deplores a change of money: small is a burst at the counter, large is a banner.
enum class FeedbackType { None = 0, SmallFeedback = 1, LargeFeedback = 2, SmallAndLargeFeedback = 3 };

}  // namespace game
