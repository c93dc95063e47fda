/*
 * Formats the clock's seconds and tints their label red and back, with one flag keeping pulses
 * from overlapping.
 */
#include "game/minigames/coin_push/rules/bonus_game_ui.h"

#include <fmt/core.h>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace game::coin_push {

std::string BonusGameUI::TextFor(int seconds)
{
    return fmt::format("00:{:02}", seconds);
}

void BonusGameUI::Alert()
{
    if (_tweenCompleted) {
        return;
    }
    _tweenCompleted = true;
    engine::Node& text = TimerText->Node();
    engine::Tween::CancelAll(text);
    // Captures its own handle to the label, as the tweens go on after Alert returns.
    const auto tint = [label = TimerText](engine::Color color) { label->Tint = color; };
    // Two halves of 0.25 s make a pulse of 0.5 s.
    engine::Tween::Value(text, engine::kWhite, kAlertRed, kHalfPulse, tint).OnComplete([this, &text, tint] {
        engine::Tween::Value(text, kAlertRed, engine::kWhite, kHalfPulse, tint).OnComplete([this] {
            _tweenCompleted = false;
        });
    });
}

}  // namespace game::coin_push
