/*
 * Sets up the chosen board, runs its tutorial and decides the win. ApplyCurrentLevel must come
 * first, as it picks CurrentLevel and has the poles build their stacks; after that, a halo that
 * changed pole calls EvaluateConditions once both stacks are up to date. A win locks the board,
 * pays, starts the animations and ends the game a little later.
 */
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"

#include <set>

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/halo_stack/rules/poles_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"

namespace game::halo_stack {
namespace {

constexpr float kTutorialDelay = 2;
constexpr float kWinHapticSeconds = 0.5f;
constexpr float kFinishDelay = 1;

}  // namespace

void RingStackMiniGameManager::ApplyCurrentLevel(int levelIndex)
{
    if (!LevelsList.empty()) {
        const int count = static_cast<int>(LevelsList.size());
        // Wraps an index from outside the list, negative ones too: with two boards, 5 gives 1, and
        // -1 gives (-1 + 2) % 2 = 1.
        CurrentLevel = LevelsList[((levelIndex % count) + count) % count];
    }
    CurrentLevel->Node().SetActive(true);
    if (CurrentLevel->TutorialHandler) {
        TutorialHandler = CurrentLevel->TutorialHandler;
    }
    MoveEnabled = true;
    _polesAllClean = false;
    _isWon = false;
    for (const auto& pole : CurrentLevel->LevelPoles) {
        pole->Initialize();
    }
    ShowTutorial();
}

void RingStackMiniGameManager::ShowTutorial()
{
    if (TutorialHandler) {
        TutorialHandler->ShowTutorial(0, kTutorialDelay);
    }
}

void RingStackMiniGameManager::FinishTutorial()
{
    if (!std::exchange(_isTutorialFinished, true) && TutorialHandler) {
        TutorialHandler->Finish();
    }
}

bool RingStackMiniGameManager::AnyColourOnTwoPoles() const
{
    std::set<RingColors> tops;
    for (const auto& pole : CurrentLevel->LevelPoles) {
        // Comparing top colours is enough, because EvaluateConditions first checks that each pole
        // holds one colour.
        if (pole->CurrentCapacity > 0 && !tops.insert(pole->TopRingColor).second) {
            return true;
        }
    }
    return false;
}

void RingStackMiniGameManager::EvaluateConditions()
{
    // A halo landing in the moment before the level ends must neither sort the board again nor pay again.
    if (_isWon) {
        MoveEnabled = false;
        return;
    }
    _polesAllClean = true;
    for (const auto& pole : CurrentLevel->LevelPoles) {
        if (!pole->IsCleaned()) {
            _polesAllClean = false;
            MoveEnabled = true;
            return;
        }
    }
    // Pink halos split two and one over two poles are clean but not sorted.
    if (AnyColourOnTwoPoles()) {
        MoveEnabled = true;
        return;
    }
    _isWon = true;
    MoveEnabled = false;
    GainScore(kReward, FeedbackType::SmallAndLargeFeedback);
    VibrationManager::TriggerVibration(HapticPreset::MediumImpact, kWinHapticSeconds);
    CurrentLevel->PlayCompleteLevelAnimations();
    Won.Raise();
    // The rise runs from 0.5 to 1.5 seconds after the win, so this comes halfway through it.
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace game::halo_stack
