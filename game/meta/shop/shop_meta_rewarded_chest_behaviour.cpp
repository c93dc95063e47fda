#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "game/core/config/game_config.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/utilities/saturating.h"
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
    _chestTimeTween =
        engine::Tween::Value(Node(), kCountdownSeconds, 0, kCountdownSeconds, [this](float left) { ShowTimeLeft(left); })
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
    const int whole = static_cast<int>(seconds);
    _text->Text = fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void ShopMetaRewardedChestBehaviour::Initialize(bool open, ShopMetaMinigame& screen)
{
    _shopMetaMinigame = screen;
    Node().SetActive(open);
    if (!open) {
        return;
    }
    Detector->AnimEventOccured.Add(this, [this](const std::string& tag) {
        if (tag == "Opened") {
            Pay();
        }
    });
    Timer->Initialize();
}

void ShopMetaRewardedChestBehaviour::Close()
{
    Pay();
    Detector->AnimEventOccured.RemoveAll(this);
    _clickBlock = false;
    Timer->StopCounting();
}

void ShopMetaRewardedChestBehaviour::OnClick()
{
    if (!Node().IsActive() || _clickBlock || !RewardedAdvert::IsReadyOrApologize()) {
        return;
    }
    _clickBlock = true;
    _advert.Show("ShopRewardedChest", [this](bool watched) {
        if (watched) {
            Open();
        } else {
            _clickBlock = false;
        }
    });
}

void ShopMetaRewardedChestBehaviour::Open()
{
    _shopMetaMinigame->SendChestRWWatchedEvent();
    const auto& config = GameConfig::Table();
    _containingMoney = engine::Random().Range(config.MegaChestMinScore, SaturatingAdd(config.MegaChestMaxScore, 1));
    // The shop may have been left while the advert was loading.
    if (!Node().IsActive()) {
        Pay();
        return;
    }
    MoneyAmountText->Text = std::to_string(*_containingMoney);
    VibrationManager::Vibrate(HapticPreset::Success);
    Animator->SetTrigger("Open");
}

void ShopMetaRewardedChestBehaviour::Pay()
{
    if (const std::optional<int> money = std::exchange(_containingMoney, std::nullopt)) {
        ChestOpened.Raise(*money, true, IsPrimaryScore);
    }
}

}  // namespace game
