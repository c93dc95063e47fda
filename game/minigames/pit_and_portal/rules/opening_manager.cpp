/*
 * Runs one round from the instantiated level to the finish. Before activation it creates the crowd
 * and readies the opening; after activation it listens to each character, so that every departure
 * is paid and the last one closes the opening, raises Cleared and finishes the game after a delay.
 */
#include "game/minigames/pit_and_portal/rules/opening_manager.h"

#include "engine/motion/tween.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/pit_and_portal/rules/crowd.h"
#include "game/minigames/pit_and_portal/rules/opening.h"
#include "game/minigames/shared/variants.h"

namespace game::pit_and_portal {
namespace {

/// For each character, and once more for the empty floor.
constexpr int kReward = 20;
// Longer than the opening's shrink of 0.5 seconds, so that is over before the game finishes.
constexpr float kFinishDelay = 0.8f;
constexpr float kHintDelay = 0.5f;

}  // namespace

void OpeningManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    _currentLevel = Instantiate(VariantOf(LevelPrefabs, miniGameLevelIndex), *LevelParent, "Level");
    Opening->Initialize();
}

void OpeningManager::OnJustAfterMiniGameActivated()
{
    for (const engine::Ref<CrowdMember>& character : _currentLevel->Characters) {
        character->Taken.Add(this, &OpeningManager::OnCharacterTaken);
        character->Initialize();
    }
    Opening->Input->OnSelected.Add(this, [this](const engine::PointerEvent& /*pointer*/) { Tutorial->EndTutorial(); });
    StartMiniGame();
    Tutorial->StartTutorial(kHintDelay);
}

void OpeningManager::OnJustBeforeMiniGameDeActivated()
{
    VibrationManager::StopAllHaptics();
}

void OpeningManager::OnCharacterTaken()
{
    Pay(FeedbackType::SmallFeedback);
    if (!_currentLevel->Characters.empty()) {
        return;
    }
    Opening->Dispose();
    // Comes on top of the last character's own pay: a crowd of ten earns 10 * 20 + 20 = 220.
    Pay(FeedbackType::LargeFeedback);
    Cleared.Raise();
    engine::Tween::After(Node(), kFinishDelay, [this] {
        VibrationManager::Vibrate(HapticPreset::Success);
        FinishMiniGame(true);
    });
}

void OpeningManager::Pay(FeedbackType feedback)
{
    IsHeavenGame() ? GainScore(kReward, feedback) : GainSecondaryScore(kReward, feedback);
}

}  // namespace game::pit_and_portal
