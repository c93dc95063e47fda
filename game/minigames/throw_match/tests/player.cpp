#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/throw_match/rules/flick_match_bar.h"
#include "game/testing/scripted_player.h"

namespace game::throw_match {
namespace {

using engine::TouchFeed;

/// A player who means to strike aims at the middle half of the zone; one who means to miss keeps this share of the
/// sweep away from it.
constexpr float kGreenShare = 0.5f;
constexpr float kMissMargin = 0.15f;

bool IsOpen(const engine::Ref<FlickMatchBar>& bar)
{
    return bar && bar->WaitingForInput;
}

bool IsAimedAt(const FlickMatchBar& bar, float x, Goal goal)
{
    const float zone = bar.CurrentPercentage() * bar.IndicatorRightX;
    if (goal == Goal::Lose) {
        return std::abs(x) > zone + kMissMargin * bar.IndicatorRightX;
    }
    return std::abs(x) <= zone * kGreenShare;
}

/// Watches the indicator, and puts a finger down on the frame before it reaches the place that it aims at: the touch
/// is judged where the indicator stands after one more step.
engine::Routine Strike(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    const engine::Ref bar = miniGame->Node().FindInChildren<FlickMatchBar>(engine::Search::IncludeInactive);
    if (!IsOpen(bar)) {
        co_await engine::NextFrame();
        co_return;
    }
    float previous = bar->Indicator->LocalPosition().x;
    for (;;) {
        co_await engine::NextFrame();
        if (!IsOpen(bar)) {
            co_return;
        }
        const float x = bar->Indicator->LocalPosition().x;
        const float next = std::clamp(2 * x - previous, bar->IndicatorLeftX, bar->IndicatorRightX);
        previous = x;
        if (IsAimedAt(*bar, next, goal)) {
            break;
        }
    }
    TouchFeed::Press(engine::gestures::kThumb, engine::Screen::Size() / 2.0f);
    co_await engine::NextFrame();
    TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::ThrowMatch, Strike}};
}

}  // namespace game::throw_match
