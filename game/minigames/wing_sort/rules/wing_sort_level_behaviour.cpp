/*
 * Keeps the score of one table. InitLevel zeroes the counters and counts the wings; from then on
 * the wings report correct landings and departures through AddOneMoreCorrectDrop and
 * RemoveOneCorrectDrop, which raise CountChanged for the labels. The drop that passes the win
 * share sets _levelCompleted, and that freezes both counters until the next InitLevel.
 */
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"

#include <cmath>

#include "game/minigames/wing_sort/rules/wing_sort_hose_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_mini_game_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_objects_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_ui_behaviour.h"

namespace game::wing_sort {

void WingSortLevelBehaviour::InitLevel()
{
    ui->Init();
    _hose->Init();
    _levelCompleted = false;
    _currentLeftDrop = 0;
    _currentRightDrop = 0;
    _maximumCorrectDrop = 0;
    for (const LevelAreas& area : _areas) {
        for (const engine::Ref<WingSortObjectsController>& object : area._objectsList) {
            object->Init();
            ++_maximumCorrectDrop;
        }
    }
    if (_tutorial) {
        _tutorial->StartTutorial(kTutorialDelay, 0);
    }
}

int WingSortLevelBehaviour::ToWin() const
{
    // The smallest whole count above the share, to match the strict comparison in
    // AddOneMoreCorrectDrop: 20 wings give 18.8, so 19 are needed.
    return static_cast<int>(std::floor(static_cast<float>(_maximumCorrectDrop) * kWinShare)) + 1;
}

void WingSortLevelBehaviour::AddOneMoreCorrectDrop(bool isLeft)
{
    if (_levelCompleted) {
        return;
    }
    int& side = isLeft ? _currentLeftDrop : _currentRightDrop;
    ++side;
    CountChanged.Raise(isLeft, side);
    if (static_cast<float>(_maximumCorrectDrop) * kWinShare <
        static_cast<float>(_currentLeftDrop + _currentRightDrop)) {
        // Set before anyone is told of the win, so that a later drop can neither pay again nor
        // raise Won twice.
        _levelCompleted = true;
        if (_levelAnimator) {
            _levelAnimator->SetTrigger(kLevelCompleted);
        }
        Manager->CompleteLevel();
        if (_levelCompletedConfetti) {
            _levelCompletedConfetti->SetActive(true);
        }
        Won.Raise();
        return;
    }
    SwitchKindWhenFull();
}

void WingSortLevelBehaviour::SwitchKindWhenFull()
{
    // With 20 wings, the tenth on the left presses button 1, and the tenth on the right button 0.
    // The test is for equality, so a side that loses a wing and regains it presses again.
    const int half = _maximumCorrectDrop / 2;
    if (_currentLeftDrop == half) {
        ui->ButtonPressed(1);
    } else if (_currentRightDrop == half) {
        ui->ButtonPressed(0);
    }
}

void WingSortLevelBehaviour::RemoveOneCorrectDrop(bool isLeft)
{
    if (_levelCompleted) {
        return;
    }
    int& side = isLeft ? _currentLeftDrop : _currentRightDrop;
    if (side > 0) {
        --side;
        CountChanged.Raise(isLeft, side);
    }
}

void WingSortLevelBehaviour::EndTutorial()
{
    if (_tutorial) {
        _tutorial->EndTutorial();
    }
}

void WingSortLevelBehaviour::EndTutorial2()
{
    if (_tutorial) {
        _tutorial->EndTutorialPhase2();
    }
}

}  // namespace game::wing_sort
