/*
 * Connects mini-games to the game's managers. A mini-game calls the MiniGameServices interface,
 * and the object that InstallGameServices puts behind it passes the call to a manager, the
 * configuration or the SDK. That object has no fields, so it asks anew at each call and has
 * nothing to keep in step with the managers.
 */
#include "game/core/game_services.h"

#include "game/core/assets_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/mini_game_services.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/screens/popups/rewarded_option_popup_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

/// Each service is the manager's own operation; the managers see to a scene that lacks them.
class GameServices : public MiniGameServices {
public:
    void ShowHand(const HandMovementData& hand) override { TutorialManager::ShowHand(hand); }
    void HideHand() override { TutorialManager::HideHand(); }
    void CheckKeysAndDo(engine::Action onChecked) override
    {
        RewardedKeysManager::CheckKeysAndDo(std::move(onChecked));
    }

    void OpenRewardedPopup(bool isHeaven) override
    {
        GameManager::UIManager().ChangeToPopup(isHeaven ? PopupTypes::HeavenRewardedOptionPopup
                                                        : PopupTypes::HellRewardedOptionPopup);
    }

    void OpenBonusRewardedPopup(bool isHeaven) override
    {
        GameManager::UIManager().ChangeToPopup(isHeaven ? PopupTypes::HeavenBonusRewardedPopup
                                                        : PopupTypes::HellBonusRewardedPopup);
    }

    // Hands out the popup class's own event by reference, so a handler added here is on the event
    // itself. The event carries no arguments: a listener has to know for itself whether it opened
    // the heaven or the hell popup.
    engine::Event<>& WatchRewardedButtonClicked() override { return RewardedOptionPopupUI::WatchRewardedButtonClicked; }
    engine::Event<>& NoThanksClicked() override { return RewardedOptionPopupUI::NoThanksClicked; }

    void ShowFeedBackText(const std::string& text) override { GameManager::UIManager().ShowFeedBackText(text); }
    void SendLevelEvent(const std::string& name) override
    {
        // The mini-game gives only the name; the level's parameters are fetched anew at each
        // sending.
        sdk::QuilloxSDK::SendAnalyticEvent(name, LevelParameters());
    }

    bool IsVibrateEnabled() const override { return GameDataManager::IsVibrateEnabled(); }

    /// A mini-game tried in the Manipulator has no managers around it.
    engine::Node& TimerNode() const override
    {
        // While AssetsManager::Instance is unset, the base class supplies the node instead.
        return AssetsManager::Instance ? AssetsManager::Instance->Node() : MiniGameServices::TimerNode();
    }

    const MiniGameConfig* GetMiniGameConfig(MiniGameTypes type) const override
    {
        return GameConfig::GetMiniGameConfig(type);
    }
    int WheelTurnChance() const override { return GameConfig::Table().WheelTurnChance; }
};

}  // namespace

void InstallGameServices()
{
    // Ownership goes to MiniGameServices with the unique_ptr; nothing here keeps a pointer to the
    // object.
    MiniGameServices::Install(std::make_unique<GameServices>());
}

}  // namespace game
