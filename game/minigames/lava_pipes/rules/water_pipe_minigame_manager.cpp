/*
 * Runs a round on the board that the level index selects. Activation shows and shuffles that
 * board, a check that finds it solved starts the cauldron and the reward, and a delayed call ends
 * the minigame. The tutorial hand runs beside this on its own timer and flag.
 */
#include "game/minigames/lava_pipes/rules/water_pipe_minigame_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "game/face/mini_game_services.h"

namespace game::lava_pipes {

void WaterPipeMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = *this;
    InitializeMiniGame(miniGameLevelIndex);
}

void WaterPipeMinigameManager::InitializeMiniGame(int levelIndex)
{
    const int count = static_cast<int>(WaterPipeLevels.size());
    // Wraps round the boards: with 4 of them, index 6 plays board 2. The list must not be empty,
    // as its size is the divisor.
    const int index = levelIndex % count;
    if (index < static_cast<int>(ShuffledPipeCounts.size())) {
        ShuffledPipeCount = ShuffledPipeCounts[index];
    }
    for (const engine::Ref<WaterPipeLevelBehaviour>& level : WaterPipeLevels) {
        level->Node().SetActive(false);
    }
    CurrentLevel = WaterPipeLevels.at(index);
    CurrentLevel->Node().SetActive(true);
    const bool isPlayable = CurrentLevel->InitializeAndShuffleLevel(ShuffledPipeCount);
    _isLevelCompleted = false;
    if (isPlayable) {
        PrepareTutorial();
    }
}

bool WaterPipeMinigameManager::CheckIfLevelCompleted()
{
    if (!CurrentLevel->IsLevelCompleted()) {
        return false;
    }
    // The exchange returns the old flag while setting it, so later checks still answer true but do
    // not pay again.
    if (!std::exchange(_isLevelCompleted, true)) {
        KazanAnimator->SetTrigger(kCompletedTrigger);
        FinishGame(true);
    }
    return true;
}

void WaterPipeMinigameManager::FinishGame(bool value)
{
    GainSecondaryScore(kReward, FeedbackType::SmallAndLargeFeedback);
    // The score is given at once, but the end waits 1.5 seconds, longer than the cauldron's 1.3
    // second clip.
    engine::Tween::After(Node(), kFinishDelay, [this, value] { FinishMiniGame(value); });
}

void WaterPipeMinigameManager::ShowTutorial()
{
    if (!_isTutorialShowned) {
        MiniGameServices::Current().ShowHand(_handMovementData);
    }
}

void WaterPipeMinigameManager::HideTutorial()
{
    _isTutorialShowned = true;
    MiniGameServices::Current().HideHand();
}

void WaterPipeMinigameManager::PrepareTutorial()
{
    const engine::Vec3 point = CurrentLevel->TutorialPointPipe->Node().Position();
    _handMovementData = {.RenderingCam = WaterPipeCamera,
                         .HandActionType = HandActionTypes::Click,
                         .StartWorldPos = point,
                         .EndWorldPos = point,
                         .LoopType = LoopTypes::Normal,
                         .Time = 1};
    // The flag is read when the timer fires, so hiding the tutorial within these two seconds keeps
    // the hand away.
    engine::Tween::After(Node(), kTutorialDelay, [this] { ShowTutorial(); });
}

}  // namespace game::lava_pipes
