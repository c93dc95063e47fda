#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "game/core/ui/base_ui.h"
#include "game/face/feedback_type.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class FeedbackBanners;
class MoneyCounter;
class ShopMetaButtonsController;

/// The HUD: the level's number, both kinds of money, and the buttons. It hears the game only while it is open.
class GamePanelUI : public PanelUI {
public:
    static inline engine::Event<> VibrationButtonClicked;
    static inline engine::Event<> RestartLevelClicked;

    GamePanelUI() : PanelUI(PanelTypes::GamePanel) {}

    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::Button> RefreshLevelButton;
    engine::Ref<engine::Button> VibrateButton;
    engine::Ref<engine::Node> VibrateOn;
    engine::Ref<engine::Node> VibrateOff;
    /// The menu, which makes way for a popup or a shop.
    engine::Ref<engine::Node> HideableObjects;
    engine::Ref<MoneyCounter> HeavenCounter;
    engine::Ref<MoneyCounter> HellCounter;
    engine::Ref<FeedbackBanners> Banners;
    engine::Ref<ShopMetaButtonsController> ShopButtons;
    /// From when the chest room is shown until it has closed.
    bool ChestroomOpen = false;

    void OpenHeavenShopMeta() const;
    void OpenHellShopMeta() const;

protected:
    void OnBeforeOpen(const std::any& data) override;
    void OnBeforeClose() override;

private:
    /// Hears the event until the panel closes.
    template <class Event, class Handler>
    void Hear(Event& event, Handler handler)
    {
        event.Add(&*_subscriptions, std::move(handler));
    }

    void HearButtons();
    void HearLevel();
    void HearMoney();
    void HearShops();
    void OnLevelSessionStarted();
    void OnPopupOpened() const;
    void OnPopupClosed() const;
    void SetShopOpen(bool open);
    void OfferKnownShops() const;
    void OnChestRoomOpened();
    void OnChestRoomClosed();
    void OnMoneyChanged(bool heaven, int amount, bool showTextChange, FeedbackType feedback);
    void ShowVibrationState();

    bool _shopOpen = false;
    bool _restartWasShown = false;
    /// Owns the handlers, so that ending it ends them all.
    std::optional<engine::Object> _subscriptions;
};

}  // namespace game
