/*
 * Sets the board up in two steps around the activation, then pays and ends on two timers. The
 * controller starts both in the same call, so the reward at 0.5 s comes before the end at 1 s,
 * whichever is asked for first.
 */
#include "game/minigames/cube_painting/rules/grid_painter_minigame_manager.h"

#include "engine/motion/tween.h"
#include "game/minigames/cube_painting/rules/cube_paint_controller.h"

namespace game::cube_painting {
namespace {

constexpr float kScoreDelay = 0.5f;
constexpr float kFinishDelay = 1;

}  // namespace

void GridPainterMinigameManager::Score()
{
    engine::Tween::After(Node(), kScoreDelay, [this] { GainScore(kReward, FeedbackType::LargeFeedback); });
}

void GridPainterMinigameManager::FinishGame()
{
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

void GridPainterMinigameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    Instance = this;
    CubePaintController->OnInstaller();
}

void GridPainterMinigameManager::OnJustAfterMiniGameActivated()
{
    // The cubes have to be blank and listening before play starts.
    CubePaintController->OnInitialize();
    StartMiniGame();
}

}  // namespace game::cube_painting
