/*
 * Shows one kind of money, either setting the total outright or firing a labelled animation and
 * updating the total by a delayed tween.
 */
#include "game/screens/hud/money_counter.h"

#include "engine/scene/node.h"
#include "game/face/vibration_manager.h"

namespace game {
namespace {

// Matches the landing time in the gain clip, so the number changes as the "+n" arrives.
constexpr float kTotalDelay = 0.85f;
constexpr float kRattleSeconds = 1;
constexpr float kRattleRate = 5;

}  // namespace

void MoneyCounter::SetTotal(int total)
{
    _scoreTween.Cancel();
    CurrentScoreText->Text = std::to_string(total);
}

void MoneyCounter::ShowChange(int amount, int total, bool labelsLoss)
{
    if (amount > 0) {
        GainedScoreText->Text = "+" + std::to_string(amount);
        ScoreAnimator->SetTrigger("Gain");
    } else if (labelsLoss) {
        // Widened before negating, because the lowest int has no positive counterpart in int.
        LostScoreText->Text = "-" + std::to_string(-std::int64_t{amount});
        ScoreAnimator->SetTrigger("Loss");
    }
    // Ends the earlier delay first, so an older total cannot arrive after the newer one.
    _scoreTween.Cancel(true);
    const auto showTotal = [this, total] { CurrentScoreText->Text = std::to_string(total); };
    _scoreTween = engine::Tween::After(Node(), kTotalDelay, showTotal).Unscaled();
}

void MoneyCounter::Burst()
{
    SmallFeedbackParticle->Node().SetActive(true);
    SmallFeedbackParticle->Stop();
    SmallFeedbackParticle->Play();
    VibrationManager::TriggerVibration(HapticPreset::MediumImpact, kRattleSeconds, kRattleRate, true);
}

}  // namespace game
