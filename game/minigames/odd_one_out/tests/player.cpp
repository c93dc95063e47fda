#include <optional>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/odd_one_out/rules/pick_the_odd_mini_game_manager.h"
#include "game/testing/scripted_player.h"

namespace game::odd_one_out {
namespace {

/// Riders this close to the screen's sides are half out of sight, and left for the next lap.
constexpr float kMargin = 90;
constexpr float kBetweenTaps = 0.35f;

/// Taps the odd rider on the belt that is nearest to leaving the screen. The level cannot be lost, so both goals play
/// alike.
engine::Routine TapTheOddOne(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const auto& manager = miniGame->Node().Get<PickTheOddMiniGameManager>();
    const engine::Vec2 screen = engine::Screen::Size();
    std::optional<engine::Vec2> aim;
    for (const auto& rider : manager._currentPickableObject) {
        if (!rider || !rider->Node().IsActive() || !rider->IsRiding()) {
            continue;
        }
        const engine::Vec2 at = manager._camera->WorldToScreen(rider->Node().Position());
        const bool inSight = at.x > kMargin && at.x < screen.x - kMargin && at.y > 0 && at.y < screen.y;
        if (inSight && (!aim || at.x > aim->x)) {
            aim = at;
        }
    }
    if (!aim) {
        co_await engine::Seconds(kBetweenTaps);
        co_return;
    }
    co_await engine::gestures::Tap(*aim);
    co_await engine::Seconds(kBetweenTaps);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::FindTheOdd, TapTheOddOne}};
}

}  // namespace game::odd_one_out
