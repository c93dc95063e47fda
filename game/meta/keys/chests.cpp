/*
 * Decides when a chest of the room may open, while the base class animates it and pays. A key
 * chest only reports a click and waits for Open(), whereas an advert chest opens itself once its
 * advert has been watched.
 */
#include "game/meta/keys/chests.h"

#include "game/core/config/game_config.h"
#include "game/core/levels/level_analytics.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

void ChestBehaviour::Open()
{
    _isOpened = true;
    OpenWithMoney(GameConfig::Table().NormalChestMinScore, GameConfig::Table().NormalChestMaxScore);
}

void ChestBehaviour::ResetChest()
{
    _isOpened = false;
    PlayResetAnimation();
}

void ChestBehaviour::OnClicked()
{
    if (!_isOpened) {
        ChestClicked.Raise(*this);
    }
}

void RewardedChestBehaviour::ResetChest()
{
    _clickBlock = false;
    PlayResetAnimation();
}

void RewardedChestBehaviour::OnClicked()
{
    if (_clickBlock) {
        return;
    }
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_Rewarded_Chest", LevelParameters());
    if (RewardedAdvert::IsReadyOrApologize()) {
        // Set before the advert starts, so that further clicks are ignored. An unwatched advert
        // lifts the block; a watched one leaves it until ResetChest().
        _clickBlock = true;
        _advert.Show("RewardedChest", [this](bool watched) { OnAdvertEnded(watched); });
    }
}

void RewardedChestBehaviour::OnAdvertEnded(bool watched)
{
    if (watched) {
        OpenWithMoney(GameConfig::Table().MegaChestMinScore, GameConfig::Table().MegaChestMaxScore);
    } else {
        _clickBlock = false;
    }
}

}  // namespace game
