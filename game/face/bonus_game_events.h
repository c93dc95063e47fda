#pragma once

#include "engine/core/event.h"
#include "game/face/feedback_type.h"

namespace game {

/// How the bonus levels pay: past the level session, straight into the saved money.
struct BonusGameEvents {
    /// The amount, whether it is heaven money, and the feedback.
    static inline engine::Event<int, bool, FeedbackType> BonusGameScored;
};

}  // namespace game
