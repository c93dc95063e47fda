/*
 * Ties the bow, the wings, the counter and the tutorial together through events, from set-up to
 * the win. Set-up subscribes to the arrows, wings and bow, zeroes the counts, then readies the
 * display, the spawner and the bow; activation starts play and the tutorial. A wing shot down goes
 * through OnWingDown to EvaluateResult, which either loads another arrow and pays, or stops play
 * and finishes after a delay. A miss only loads another arrow. Deactivation drops the
 * subscriptions that set-up made, so the next set-up does not receive each event twice.
 */
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"

#include "engine/motion/tween.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"
#include "game/minigames/demon_wing_shoot/rules/wing_shoot_ui_handler.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"

namespace game::demon_wing_shoot {
namespace {

constexpr float kTutorialDelay = 2;
constexpr float kLargeFeedbackDelay = 1;
constexpr float kFinishDelay = 1.75f;

}  // namespace

void DemonWingShootMiniGameManager::FireArrow() const
{
    Player->FireArrow();
}

void DemonWingShootMiniGameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    // Every variant plays the same scene.
    InitializeMiniGame();
}

void DemonWingShootMiniGameManager::InitializeMiniGame()
{
    for (const engine::Ref<ArrowBehaviour>& arrow : Player->Arrows) {
        arrow->WingMissed.Add(this, &DemonWingShootMiniGameManager::OnWingMissed);
    }
    for (const engine::Ref<WingBehaviour>& wing : Spawner->Wings) {
        wing->WingDown.Add(this, &DemonWingShootMiniGameManager::OnWingDown);
    }
    Player->FinishTutorial.Add(this, &DemonWingShootMiniGameManager::OnFinishTutorial);
    _currentWingHit = 0;
    _currentWingMissed = 0;
    UiHandler->Initialize(MaxWingHit);
    Spawner->Initialize();
    Player->Initialize();
}

void DemonWingShootMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    Tutorial->StartTutorial(kTutorialDelay, 0);
}

void DemonWingShootMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    for (const engine::Ref<ArrowBehaviour>& arrow : Player->Arrows) {
        arrow->WingMissed.RemoveAll(this);
    }
    for (const engine::Ref<WingBehaviour>& wing : Spawner->Wings) {
        wing->WingDown.RemoveAll(this);
    }
    Player->FinishTutorial.RemoveAll(this);
}

void DemonWingShootMiniGameManager::OnFinishTutorial()
{
    Tutorial->EndTutorial();
}

void DemonWingShootMiniGameManager::OnWingDown(bool isBonusWing)
{
    // A bonus wing leaves the count as it was but still reaches EvaluateResult, so it pays and
    // gets the next arrow loaded.
    if (!isBonusWing) {
        ++_currentWingHit;
    }
    UiHandler->AWingHit(_currentWingHit);
    EvaluateResult();
}

void DemonWingShootMiniGameManager::EvaluateResult()
{
    // With MaxWingHit at 5, counts up to 4 load and pay at once; the fifth ordinary wing falls
    // through to the win.
    if (_currentWingHit < MaxWingHit) {
        Player->PrepareArrow();
        GainScore(kWingPay, FeedbackType::SmallFeedback);
        return;
    }
    Spawner->StopSpawning();
    Player->CancelLoading();
    // Keeps the bow's OnUpdate from easing back to the stick's aim once FinalizeRotation has
    // restored the rotation.
    Player->InputDisabled = true;
    Player->FinalizeRotation();
    LevelEndAnimator->SetTrigger(kLevelCompleted);
    // The winning wing is paid after 1 second and the level finishes at 1.75, so the pay comes
    // 0.75 seconds before the end.
    engine::Tween::After(Node(), kLargeFeedbackDelay, [this] { GainScore(kWingPay, FeedbackType::LargeFeedback); });
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

void DemonWingShootMiniGameManager::OnWingMissed()
{
    Player->PrepareArrow();
}

}  // namespace game::demon_wing_shoot
