/*
 * Puts one belt into play and wires up its odd riders. The choice is made before activation, and
 * the riders are readied after it.
 */
#include "game/minigames/odd_one_out/rules/pick_the_odd_mini_game_manager.h"

#include "game/face/vibration_manager.h"

namespace game::odd_one_out {

void PickTheOddMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = this;
    // A variant beyond the belts plays one of them rather than none.
    const int count = static_cast<int>(_levelList.size());
    // The second remainder brings negatives into range: with three belts, 4 gives 1 and -1 gives
    // 2. At least one belt must exist, as the divisor is their count.
    const int index = ((miniGameLevelIndex % count) + count) % count;
    for (int belt = 0; belt < count; ++belt) {
        _levelList[belt]->SetActive(belt == index);
    }
    _currentPickableObject = _pickableObjects.at(index);
}

void PickTheOddMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    // Riders of the other belts stay without a body, so they ignore taps.
    for (const auto& pickable : _currentPickableObject) {
        pickable->OnInstaller();
        pickable->Tapped.Add(this, &PickTheOddMiniGameManager::EndTutorial);
    }
    if (TutorialHandler) {
        TutorialHandler->ShowTutorial(0, kTutorialDelay);
    }
}

void PickTheOddMiniGameManager::EndTutorial()
{
    if (TutorialHandler) {
        TutorialHandler->Finish();
    }
}

void PickTheOddMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    VibrationManager::StopAllHaptics();
}

void PickTheOddMiniGameManager::OnJustAfterMiniGameDeActivated()
{
    VibrationManager::StopContinuousHaptic();
}

}  // namespace game::odd_one_out
