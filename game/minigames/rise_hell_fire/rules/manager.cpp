/*
 * Runs the level around the fire's handler: it is initialized and listened to just before
 * activation, set going just after it, and deregistered before the level goes; finishing pays at
 * once but reports the win after the delay.
 */
#include "game/minigames/rise_hell_fire/rules/manager.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"

namespace game::rise_hell_fire {
namespace {

/// Long enough to see the thermometer full and the demon bow.
constexpr float kFinishDelay = 1;

}  // namespace

void RiseHellFireMinigameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    Fire->Initialize();
    Fire->OnFinish.Add(this, &RiseHellFireMinigameManager::OnFinish);
}

void RiseHellFireMinigameManager::OnJustAfterMiniGameActivated()
{
    Fire->HandleCoroutines();
    StartMiniGame();
}

void RiseHellFireMinigameManager::OnJustBeforeMiniGameDeActivated()
{
    Fire->HandleDeregisters();
}

void RiseHellFireMinigameManager::OnFinish()
{
    GainSecondaryScore(kFullReward, FeedbackType::SmallFeedback);
    // Unsubscribing here keeps the reward and the delayed win to one each; listeners added by
    // others stay.
    Fire->OnFinish.RemoveAll(this);
    engine::Tween::After(Node(), kFinishDelay, [this] {
        VibrationManager::StopAllHaptics();
        FinishMiniGame(true);
    });
}

}  // namespace game::rise_hell_fire
