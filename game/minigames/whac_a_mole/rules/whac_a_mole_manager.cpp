/*
 * Keeps the score: each hit fills the bar and pays, and the tenth stops the holes and finishes the
 * level after a delay.
 */
#include "game/minigames/whac_a_mole/rules/whac_a_mole_manager.h"

#include <string>

#include "engine/motion/tween.h"

namespace game::whac_a_mole {

void WhacAMoleManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    Instance = *this;
    HoleManager->OnInstaller();
}

void WhacAMoleManager::AddScore()
{
    if (_isGameFinished) {
        return;
    }
    ++Score;
    Bar->FillAmount += 1.0f / kHitsToWin;
    ScoreText->Text = std::to_string(Score) + "/" + std::to_string(kHitsToWin);
    Pay(kMoneyPerHit, FeedbackType::SmallFeedback);
    HitCounted.Raise(Score);
    if (Score < kHitsToWin) {
        return;
    }
    // The tenth hit has already paid its own 10 above, so a full game pays 10 * 10 + 10 = 110.
    Pay(kMoneyForTheWin, FeedbackType::LargeFeedback);
    HoleManager->CancelInvokeThis();
    _isGameFinished = true;
    Won.Raise();
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

void WhacAMoleManager::Pay(int amount, FeedbackType feedback)
{
    if (IsHeavenGame()) {
        GainScore(amount, feedback);
    } else {
        GainSecondaryScore(amount, feedback);
    }
}

}  // namespace game::whac_a_mole
