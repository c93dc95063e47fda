/*
 * Keeps the open HUD in step with the game by listening to events and passing what they report on
 * to labels, counters, banners and buttons. Opening subscribes the handlers under one owner
 * object, and closing destroys that object. The money events bring the size of a change, while the
 * totals are read from the level session when a handler runs. Popups, shops, mini-games and the
 * chest room compete for the menu and the restart button, so flags remember what has to be
 * restored afterwards.
 */
#include "game/screens/hud/game_panel_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/screens/hud/feedback_banners.h"
#include "game/screens/hud/money_counter.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/reward_progress/level_complete_popup_ui.h"

namespace game {

void GamePanelUI::OpenHeavenShopMeta() const
{
    ShopButtons->OpenHeavenShopMeta();
}

void GamePanelUI::OpenHellShopMeta() const
{
    ShopButtons->OpenHellShopMeta();
}

void GamePanelUI::OnBeforeOpen(const std::any& /*data*/)
{
    // This has to come first, because Hear dereferences the optional to get the owner it registers
    // handlers under.
    _subscriptions.emplace();
    HearButtons();
    HearLevel();
    HearMoney();
    HearShops();
    ShowVibrationState();
    HideableObjects->SetActive(true);
    ShopButtons->Initialize();
}

void GamePanelUI::OnBeforeClose()
{
    _subscriptions.reset();
    ShopButtons->Close();
}

void GamePanelUI::HearButtons()
{
    Hear(RefreshLevelButton->Clicked, [] { RestartLevelClicked.Raise(); });
    Hear(VibrateButton->Clicked, [this] {
        VibrationButtonClicked.Raise();
        ShowVibrationState();
    });
}

void GamePanelUI::HearLevel()
{
    // Makes a handler that switches a node on or off. Capturing the reference parameter by
    // reference binds to the node itself, so the handler stays valid after this lambda has
    // returned.
    const auto switching = [](engine::Node& node, bool on) { return [&node, on] { node.SetActive(on); }; };
    engine::Node& restart = RefreshLevelButton->Node();
    Hear(LevelManager::LevelSessionStarted, [this] { OnLevelSessionStarted(); });
    Hear(MiniGameSystemManager::MiniGameStartedWithHideRestartOption, switching(restart, false));
    Hear(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption, switching(restart, true));
    Hear(LevelEndPopupUI::OnLevelEndPopUpOpen, [this] { OnPopupOpened(); });
    Hear(LevelEndPopupUI::OnLevelEndPopUpClose, [this] { OnPopupClosed(); });
    Hear(LevelCompletePopupUI::OnLevelCompletePopUpOpen, [this] { OnPopupOpened(); });
    Hear(LevelCompletePopupUI::OnLevelCompletePopUpClose, [this] { OnPopupClosed(); });
    Hear(RewardedKeysManager::RewardedGameOpened, [this] { OnChestRoomOpened(); });
    Hear(RewardedKeysManager::RewardedGameClosed, [this] { OnChestRoomClosed(); });
}

void GamePanelUI::HearMoney()
{
    // These two events carry no flag for the text change, so true is passed and a loss in a
    // mini-game is labelled with its "-n".
    const auto fromMiniGame = [this](bool heaven) {
        return [this, heaven](int amount, FeedbackType feedback) { OnMoneyChanged(heaven, amount, true, feedback); };
    };
    const auto fromElsewhere = [this](bool heaven) {
        return [this, heaven](int amount, bool showTextChange, FeedbackType feedback) {
            OnMoneyChanged(heaven, amount, showTextChange, feedback);
        };
    };
    Hear(LevelManager::Scored, fromMiniGame(true));
    Hear(LevelManager::SecondaryScored, fromMiniGame(false));
    Hear(LevelManager::NonMiniGameRelatedScoreUpdated, fromElsewhere(true));
    Hear(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated, fromElsewhere(false));
}

void GamePanelUI::HearShops()
{
    Hear(LevelManager::LevelRestarted, [this] { OfferKnownShops(); });
    Hear(ShopButtons->ShopOpening, [this] { SetShopOpen(true); });
    Hear(ShopButtons->ShopClosing, [this] { SetShopOpen(false); });
}

void GamePanelUI::OnLevelSessionStarted()
{
    const LevelManager::SessionData& session = LevelManager::Session();
    LevelText->Text = "Level " + std::to_string(session.LevelNumber());
    // SetTotal is used instead of ShowChange so that a new session's totals appear at once,
    // without a flying label.
    HeavenCounter->SetTotal(session.Score);
    HellCounter->SetTotal(session.SecondaryScore);
    OfferKnownShops();
}

void GamePanelUI::OnPopupOpened() const
{
    ShopButtons->ButtonsUnclickable();
    HideableObjects->SetActive(false);
}

void GamePanelUI::OnPopupClosed() const
{
    // A popup can close while a shop is open, and the menu must then stay hidden until the shop
    // closes.
    HideableObjects->SetActive(!_shopOpen);
}

void GamePanelUI::SetShopOpen(bool open)
{
    _shopOpen = open;
    HideableObjects->SetActive(!open);
}

void GamePanelUI::OfferKnownShops() const
{
    // An open shop leaves its buttons as they are. Otherwise the saved flags decide, per side,
    // whether the button can be clicked.
    if (!_shopOpen) {
        ShopButtons->ButtonsClickable(GameDataManager::HeavenShopOpenedBefore(),
                                      GameDataManager::HellShopOpenedBefore());
    }
}

void GamePanelUI::OnChestRoomOpened()
{
    // Returning here leaves ChestroomOpen false, so the matching close event does nothing either.
    if (_shopOpen) {
        return;
    }
    GameDataManager::EnableMultitouch();
    ChestroomOpen = true;
    ShopButtons->HideShopButtons(false, false);
    // Read before hiding: a mini-game may already have hidden the restart button, and closing the
    // chest room must not bring it back then.
    _restartWasShown = RefreshLevelButton->Node().IsActiveSelf();
    RefreshLevelButton->Node().SetActive(false);
}

void GamePanelUI::OnChestRoomClosed()
{
    // Reads and clears the flag in one step, so a close that had no accepted opening, or a second
    // close, changes nothing.
    if (!std::exchange(ChestroomOpen, false)) {
        return;
    }
    // Multitouch was switched on for the chest room, but it stays on if the mini-game system
    // reports that it is using it.
    if (!MiniGameSystemManager::IsMultiTouchOn()) {
        GameDataManager::DisableMultitouch();
    }
    ShopButtons->ShowShopButtons(false);
    RefreshLevelButton->Node().SetActive(_restartWasShown);
}

void GamePanelUI::OnMoneyChanged(bool heaven, int amount, bool showTextChange, FeedbackType feedback)
{
    const LevelManager::SessionData& session = LevelManager::Session();
    MoneyCounter& counter = heaven ? *HeavenCounter : *HellCounter;
    counter.ShowChange(amount, heaven ? session.Score : session.SecondaryScore, showTextChange);

    // Spray and banner are chosen separately. With SmallAndLargeFeedback, +20 for heaven gives the
    // spray and heaven's praising banner, while -20 gives heaven's scolding banner and no spray.
    const bool both = feedback == FeedbackType::SmallAndLargeFeedback;
    if (amount > 0 && (both || feedback == FeedbackType::SmallFeedback)) {
        counter.Burst();
    }
    if (both || feedback == FeedbackType::LargeFeedback) {
        Banners->Show(heaven, amount > 0);
    }
}

void GamePanelUI::ShowVibrationState()
{
    VibrateOn->SetActive(GameDataManager::IsVibrateEnabled());
    VibrateOff->SetActive(!GameDataManager::IsVibrateEnabled());
}

}  // namespace game
