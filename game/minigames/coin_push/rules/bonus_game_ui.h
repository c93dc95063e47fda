#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game::coin_push {

/// The clock of the play: a ring that empties over the 30 s, and the seconds left.
struct BonusGameUI {
    static constexpr engine::Color kAlertRed{1, 0.23f, 0.23f, 1};
    static constexpr float kHalfPulse = 0.25f;

    engine::Ref<engine::Image> Timer;
    engine::Ref<engine::Label> TimerText;

    /// The text of a clock with this many whole seconds left: "00:15", "00:09".
    static std::string TextFor(int seconds);

    /// Pulses the seconds red once, unless a pulse is still running.
    void Alert();
    bool IsPulsing() const { return _tweenCompleted; }

private:
    /// True while a pulse runs.
    bool _tweenCompleted = false;
};

}  // namespace game::coin_push
