/*
 * Starts the game's managers and steers from level to level. OnCreate prepares what the managers
 * rely on, and InitializeManagers runs at once or when the remote values come. From then on events
 * drive it: a session's start can open a shop and money overlays, its end closes the overlays and
 * opens the end popup, and the popup's next button leads through the saga map to the next level.
 * The static accessors go through _instance, so they work only after OnCreate has set it.
 */
#include "game/core/game_manager.h"

#include "engine/scene/application.h"
#include "game/core/assets_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_services.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/rate_us/android_rate_us.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED;

UIManager& GameManager::UIManager()
{
    return *_instance->_managers.UI;
}

LevelManager& GameManager::LevelManager()
{
    return *_instance->_managers.Levels;
}

GameDataManager& GameManager::GameDataManager()
{
    return *_instance->_managers.GameData;
}

AssetsManager& GameManager::AssetsManager()
{
    return *_instance->_managers.Assets;
}

MiniGameSystemManager& GameManager::MiniGameSystemManager()
{
    return *_instance->_managers.MiniGameSystem;
}

RewardedKeysManager& GameManager::RewardedKeysManager()
{
    return *_instance->_managers.RewardedKeys;
}

TutorialManager& GameManager::TutorialManager()
{
    return *_instance->_managers.Tutorial;
}

ConnectionCheckerManager& GameManager::ConnectionCheckerManager()
{
    return *_instance->_managers.ConnectionChecker;
}

ShopMetaManager& GameManager::ShopMetaManager()
{
    return *_instance->_managers.ShopMeta;
}

SagaMapManager& GameManager::SagaMapManager()
{
    return *_instance->_managers.SagaMap;
}

void GameManager::OnCreate()
{
    constexpr int kFramesPerSecond = 60;
    _instance = this;
    InstallGameServices();
    engine::Application::Current().TargetFrameRate = kFramesPerSecond;
    // Inside this class the plain name GameDataManager is the accessor function, so the class of
    // that name needs the game:: prefix.
    game::GameDataManager::DisableMultitouch();
    if (sdk::QuilloxSDK::IsEventEmitted(FETCHING_COMPLETED)) {
        InitializeManagers();
    } else {
        sdk::QuilloxSDK::AddListener(FETCHING_COMPLETED, {this, &GameManager::OnRemoteValuesFetched});
    }
}

void GameManager::OnRemoteValuesFetched()
{
    // Were the listener kept, another fetch would run InitializeManagers again and add the
    // handlers twice.
    sdk::QuilloxSDK::RemoveListener(FETCHING_COMPLETED, {this, &GameManager::OnRemoteValuesFetched});
    InitializeManagers();
}

void GameManager::InitializeManagers()
{
    GameConfig::LevelOrderParser(sdk::QuilloxSDK::RC_GetString("LevelOrder", ""));

    // The order here is the order in which the managers hear of a level's start and end.
    LevelEndPopupUI::NextLevelClicked.Add(this, &GameManager::OnNextLevelClicked);
    // Added before GameDataManager's own handler, so OnLevelSessionCompleted here runs while the
    // finished level's earnings and the next level index are not yet saved.
    game::LevelManager::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
    game::LevelManager::LevelSessionStarted.Add(this, &GameManager::OnLevelSessionStarted);
    _managers.Assets->Initialize();
    // Loads the saved records; a manager that read the progress before this line would get the
    // defaults.
    _managers.GameData->Initialize();
    _managers.UI->Initialize();
    _managers.MiniGameSystem->Initialize();
    _managers.RewardedKeys->Initialize();
    _managers.Tutorial->Initialize();
    _managers.Levels->Initialize();
    _managers.RateUs->Initialize();
    _managers.ShopMeta->Initialize();
    _managers.SagaMap->Initialize();
}

void GameManager::OnLevelSessionStarted()
{
    OpenNewShop();
    const game::LevelManager::SessionData& session = game::LevelManager::Session();
    if (session.IsPrimaryMoneyBubbledLevel) {
        UIManager().OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    }
    if (session.IsSecondaryMoneyBubbledLevel) {
        UIManager().OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
}

// Opens at most one shop per call, heaven first: if both are due, hell's turn comes at a later
// level start, once the heaven shop counts as opened.
void GameManager::OpenNewShop()
{
    const engine::Ref<GamePanelUI> hud = UIManager().GetPanelUI<GamePanelUI>(PanelTypes::GamePanel);
    if (GameConfig::CanShowHeavenShopMeta() && !game::GameDataManager::HeavenShopOpenedBefore()) {
        hud->OpenHeavenShopMeta();
    } else if (GameConfig::CanShowHellShopMeta() && !game::GameDataManager::HellShopOpenedBefore()) {
        hud->OpenHellShopMeta();
    }
}

void GameManager::OnLevelSessionCompleted(bool success)
{
    UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    UIManager().ChangeToPopup(PopupTypes::LevelEndPopup, success);
}

void GameManager::OnNextLevelClicked()
{
    // The completed session has already moved the saved index on: after the level with index 4 it
    // is 5, and the number counted from 1 is 6.
    const int nextLevelNumber = game::GameDataManager::CurrentLevel() + 1;
    // The next level is loaded only when the saga map manager runs the callback.
    SagaMapManager().CheckAndOpenSagaMap(nextLevelNumber, [] { LevelManager().LoadNextLevel(); });
}

}  // namespace game
