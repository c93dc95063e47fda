/*
 * Sets up the table of the chosen variant and pays for it. Before activation the variant picks
 * currentLevel, whose lighting and counters are then made ready; after activation play starts with
 * the first button pressed. The table itself calls CompleteLevel once it is won.
 */
#include "game/minigames/wing_sort/rules/wing_sort_mini_game_manager.h"

#include "engine/motion/tween.h"
#include "engine/render/environment.h"
#include "game/minigames/shared/variants.h"
#include "game/minigames/wing_sort/rules/wing_sort_ui_behaviour.h"

namespace game::wing_sort {

engine::Ref<engine::Canvas> WingSortMiniGameManager::MiniGameCanvas() const
{
    return currentLevel ? currentLevel->Canvas : nullptr;
}

void WingSortMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = *this;
    currentLevel = VariantOf(_levelsList, miniGameLevelIndex);
    for (const engine::Ref<WingSortLevelBehaviour>& level : _levelsList) {
        level->Node().SetActive(level == currentLevel);
    }
    isHeavenGame = currentLevel->isHeavenGame;
    // The host lit the scene before the variant was known, with the first table's sky.
    Lighting = currentLevel->Lighting;
    Lighting.ApplyTo(engine::Environment::Current());
    InitGame();
}

void WingSortMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    // Must follow InitGame, which has set up the hose by now: the press hands it kind 1 and that
    // kind's colour.
    currentLevel->ui->ButtonPressed(0);
}

void WingSortMiniGameManager::InitGame()
{
    currentLevel->InitLevel();
}

void WingSortMiniGameManager::CompleteLevel()
{
    if (isHeavenGame) {
        GainScore(kReward, FeedbackType::SmallAndLargeFeedback);
    } else {
        GainSecondaryScore(kReward, FeedbackType::SmallAndLargeFeedback);
    }
    // The score is paid at once and only the end waits, so the table stays up for kFinishDelay
    // after the win.
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace game::wing_sort
