/*
 * Readies the ropes before play, pays for each snap and ends the level after the last one.
 */
#include "game/minigames/harp_master/rules/harp_master_minigame_manager.h"

namespace game::harp_master {
namespace {

constexpr int kReward = 20;
constexpr float kFinishDelay = 1.2f;

}  // namespace

void HarpMasterMinigameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    Instance = this;
    for (const auto& rope : RopeControllers) {
        rope->OnInstaller();
    }
}

void HarpMasterMinigameManager::AddScore()
{
    // Counts first, then compares: snaps one to three pay with small feedback, and the fourth pays
    // the same 20 with large feedback.
    if (++Score < kSnapsToWin) {
        GainScore(kReward, FeedbackType::SmallFeedback);
        return;
    }
    GainScore(kReward, FeedbackType::LargeFeedback);
    PlayLevelCompleted();
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(); });
}

}  // namespace game::harp_master
