#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class AssetsManager;
class ConnectionCheckerManager;
class GameDataManager;
class LevelManager;
class MiniGameSystemManager;
class RateUsManager;
class RewardedKeysManager;
class SagaMapManager;
class ShopMetaManager;
class TutorialManager;
class UIManager;

/// The managers of the scene.
struct Managers {
    engine::Ref<AssetsManager> Assets;
    engine::Ref<GameDataManager> GameData;
    engine::Ref<LevelManager> Levels;
    engine::Ref<UIManager> UI;
    engine::Ref<MiniGameSystemManager> MiniGameSystem;
    engine::Ref<RewardedKeysManager> RewardedKeys;
    engine::Ref<RateUsManager> RateUs;
    engine::Ref<TutorialManager> Tutorial;
    engine::Ref<ShopMetaManager> ShopMeta;
    engine::Ref<SagaMapManager> SagaMap;
    engine::Ref<ConnectionCheckerManager> ConnectionChecker;
};

/// Starts the managers once the remote values have come, leads from each level to the next, and knows where every
/// manager is.
class GameManager : public engine::Component {
public:
    explicit GameManager(const Managers& managers) : _managers(managers) {}

    // Each throws std::logic_error in a scene without a game manager.
    static game::UIManager& UIManager();
    static game::LevelManager& LevelManager();
    static game::GameDataManager& GameDataManager();
    static game::AssetsManager& AssetsManager();
    static game::MiniGameSystemManager& MiniGameSystemManager();
    static game::RewardedKeysManager& RewardedKeysManager();
    static game::TutorialManager& TutorialManager();
    static game::ConnectionCheckerManager& ConnectionCheckerManager();
    static game::ShopMetaManager& ShopMetaManager();
    static game::SagaMapManager& SagaMapManager();

protected:
    void OnCreate() override;

private:
    void OnRemoteValuesFetched();
    void InitializeManagers();
    void OnLevelSessionStarted();
    static void OpenNewShop();
    void OnLevelSessionCompleted(bool success);
    void OnNextLevelClicked();

    static inline engine::Ref<GameManager> _instance;
    Managers _managers;
};

}  // namespace game
