#include "engine/testing/gestures.h"
#include "game/minigames/lava_pipes/rules/water_pipe_minigame_manager.h"
#include "game/testing/scripted_player.h"

namespace game::lava_pipes {
namespace {

constexpr float kLookingSeconds = 0.5f;

/// Taps a piece that is out of place and free to turn. The game cannot be lost, so a player who would lose plays on
/// to the only end there is.
engine::Routine TurnBack(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<WaterPipeMinigameManager> manager = WaterPipeMinigameManager::Instance;
    if (!manager || !manager->CurrentLevel || manager->IsLevelComplete()) {
        co_return;
    }
    for (const engine::Ref<PipeCellBehaviour>& pipe : manager->CurrentLevel->AllPipes) {
        if (!pipe->IsAngleCorrect && pipe->TapOk()) {
            co_await engine::Seconds(kLookingSeconds);
            co_await engine::gestures::TapOn(pipe->Node());
            co_return;
        }
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::LavaPipe, TurnBack}};
}

}  // namespace game::lava_pipes
