/*
 * Runs a bonus round from activation to the offer at its end. Activation changes the world's
 * physics settings, gathers the coins, and connects the hole and the collector; deactivation
 * undoes the physics and the hole's listener. In between, OnUpdate waits for the collector's first
 * drag, runs the clock down, and then closes the round once. Payments come separately, through the
 * hole's event.
 */
#include "game/minigames/coin_push/rules/coin_push_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/face/bonus_game_events.h"
#include "game/face/mini_game_services.h"
#include "game/face/second_chance.h"

namespace game::coin_push {

void CoinPushManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    // These settings belong to the whole physics world, not to this level, so each one changed
    // here has to be set back in OnJustAfterMiniGameDeActivated.
    engine::Physics::SetGravity(kBonusGravity);
    engine::Physics::SetSolverIterations(kBonusSolverIterations);
    engine::Physics::SetFrictionDirections(kBonusFrictionDirections);
    _collectables.clear();
    CollectCoins(*HeavenCoinPack);
    CollectCoins(*HellCoinPack);
    // Needs the full count, so both packs must have been collected before.
    Magnet->OnInstaller(static_cast<int>(_collectables.size()));
    HoleArea->OnCoinCollected.Add(this, &CoinPushManager::OnCoinCollected);
    Collector->OnInitialize();
    AddOffer();
}

void CoinPushManager::CollectCoins(const engine::Node& pack)
{
    for (const engine::Ref<Collectable>& coin : pack.FindAllInChildren<Collectable>()) {
        coin->OnInitialize();
        _collectables.push_back(coin);
    }
}

void CoinPushManager::AddOffer()
{
    // The callbacks hold a reference of their own to the manager, since they run long after this
    // method has returned.
    const engine::Ref<CoinPushManager> self(*this);
    const auto leave = [self] { self->FinishMiniGame(true); };
    AddSecondChance(*this, {
                               .Placement = kPlacement,
                               .NoThanksDelay = kNoThanksDelay,
                               .GiveUp = leave,
                               .NoThanks =
                                   [leave] {
                                       MiniGameServices::Current().SendLevelEvent("UI_Button_BonusLevel_NoThanks");
                                       leave();
                                   },
                               .AdvertRequested =
                                   [] { MiniGameServices::Current().SendLevelEvent("UI_Button_Rewarded_BonusLevel"); },
                           });
}

void CoinPushManager::OnJustBeforeMiniGameDeActivated()
{
    if (HoleArea) {
        HoleArea->OnCoinCollected.RemoveAll(this);
    }
}

void CoinPushManager::OnJustAfterMiniGameDeActivated()
{
    engine::Physics::SetGravity(kUsualGravity);
    engine::Physics::SetSolverIterations(engine::Physics::kUsualSolverIterations);
    engine::Physics::SetFrictionDirections(engine::Physics::kUsualFrictionDirections);
}

void CoinPushManager::OpenRewardedPopup()
{
    MiniGameServices::Current().OpenBonusRewardedPopup(_twin.HasHeavenPopup);
}

void CoinPushManager::OnCoinCollected(CollectableType type)
{
    // Each call pays a whole kPayment, not a single coin's worth. Paid follows, so its listeners
    // run after the score event.
    BonusGameEvents::BonusGameScored.Raise(kPayment, type == CollectableType::Heaven, FeedbackType::SmallFeedback);
    Paid.Raise(type);
}

void CoinPushManager::OnUpdate()
{
    if (GameFinished || !Collector->FirstTimeClicked) {
        return;
    }
    // Reached in the update after the clock crosses zero. Disposing of the collector first stops
    // the pusher before the popup opens, and GameFinished keeps all this from happening twice.
    if (TimeRemaining <= 0) {
        Collector->Dispose();
        OpenRewardedPopup();
        GameFinished = true;
        TimeUp.Raise();
        return;
    }
    RunClock();
}

void CoinPushManager::RunClock()
{
    TimeRemaining -= engine::Time::Delta();
    // Drops the fraction, so 15.9 s left reads as 15 and the first running frame already shows 29.
    const int seconds = static_cast<int>(TimeRemaining);
    if (std::ranges::find(kAlertSeconds, seconds) != std::end(kAlertSeconds)) {
        // Called in every frame of a listed second; Alert ignores the calls made during a pulse,
        // so a second holds about two.
        UI.Alert();
    }
    UI.TimerText->Text = BonusGameUI::TextFor(std::max(seconds, 0));
    UI.Timer->FillAmount -= engine::Time::Delta() / kPlaySeconds;
}

}  // namespace game::coin_push
