/*
 * Offers a shop's chest for an advert, beside a countdown that has no say in whether it opens. A
 * click sets _clickBlock before the advert starts. An advert not watched to its end lifts the
 * block again, while a watched one leaves it until Close or ResetChest, which limits the chest to
 * one payment.
 */
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"

#include <fmt/core.h>

#include "game/core/config/game_config.h"
#include "game/meta/shop/shop_meta_minigame.h"

namespace game {
namespace {

constexpr float kCountdownSeconds = 300;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void ChestTimerBehaviour::ResetTimer()
{
    _chestTimeTween.Cancel();
    _text->Node().SetActive(true);
    ShowTimeLeft(kCountdownSeconds);
    // The value falls by 300 in 300 seconds, so it is itself the number of seconds left. On
    // reaching zero it starts over, until StopCounting cancels it.
    _chestTimeTween = engine::Tween::Value(Node(), kCountdownSeconds, 0, kCountdownSeconds,
                                           [this](float left) { ShowTimeLeft(left); })
                          .Unscaled()
                          .OnComplete([this] { ResetTimer(); });
}

void ChestTimerBehaviour::StopCounting()
{
    _chestTimeTween.Cancel();
    _text->Node().SetActive(false);
}

void ChestTimerBehaviour::ShowTimeLeft(float seconds) const
{
    // Fractions are cut off: 125.9 becomes 125 and shows as 02:05.
    const int whole = static_cast<int>(seconds);
    _text->Text = fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void ShopMetaRewardedChestBehaviour::Initialize(bool open, ShopMetaMinigame& screen)
{
    _shopMetaMinigame = screen;
    Node().SetActive(open);
    if (open) {
        Timer->Initialize();
    }
}

void ShopMetaRewardedChestBehaviour::Close()
{
    _clickBlock = false;
    Timer->StopCounting();
}

void ShopMetaRewardedChestBehaviour::OnClick()
{
    // The advert is asked about last, so a click on a hidden or blocked chest brings no apology.
    if (Node().IsActive() && !_clickBlock && RewardedAdvert::IsReadyOrApologize()) {
        _clickBlock = true;
        _advert.Show("ShopRewardedChest", [this](bool watched) { OnAdvertEnded(watched); });
    }
}

void ShopMetaRewardedChestBehaviour::OnAdvertEnded(bool watched)
{
    if (!watched) {
        _clickBlock = false;
        return;
    }
    _shopMetaMinigame->SendChestRWWatchedEvent();
    OpenWithMoney(GameConfig::Table().MegaChestMinScore, GameConfig::Table().MegaChestMaxScore);
}

}  // namespace game
