/*
 * Runs a round from the choice of variant to the win: set-up clears the counts and starts the
 * level, an accepted seat scores, and the last seat puts the exit and the finish on timers.
 */
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"

#include "engine/motion/tween.h"
#include "game/minigames/shared/variants.h"

namespace game::open_the_gate {
namespace {

constexpr int kReward = 50;
constexpr float kExitDelay = 1;
constexpr float kFinishDelay = 4.85f;

}  // namespace

void OpenTheGateMiniGameManager::InitializeMiniGame()
{
    _currentCorrectPlacement = 0;
    _seatedSlots.clear();
    // LevelList must not be empty. With two variants, index 3 gives 1.
    _currentLevelIndex = _levelIndex % static_cast<int>(LevelList.size());
    _currentLevel = VariantOf(LevelList, _levelIndex);
    _currentLevel->Node().SetActive(true);
    Camera = _currentLevel->LevelCamera;
    _currentLevel->StartTutorial();
    _defCameraRot = Camera->Node().LocalRotation();
    StartMiniGame();
}

void OpenTheGateMiniGameManager::CorrectPlacement(int id)
{
    // A slot is counted once, and the gate pays no more once it is open.
    if (_currentCorrectPlacement >= kObjectCount || _seatedSlots.contains(id) || !_currentLevel->CorrectPlacement(id)) {
        return;
    }
    // Recorded only once the level has accepted the id, so a refused id uses up nothing.
    _seatedSlots.insert(id);
    if (++_currentCorrectPlacement < kObjectCount) {
        GainScore(kReward, FeedbackType::SmallFeedback);
        return;
    }
    GainScore(kReward, FeedbackType::LargeFeedback);
    // Both delays count from the third seat, so the finish follows the exit by 3.85 seconds.
    engine::Tween::After(Node(), kExitDelay, [this] { TriggerFinishShow(); });
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

void OpenTheGateMiniGameManager::TriggerFinishShow()
{
    _currentLevel->Exit();
}

}  // namespace game::open_the_gate
