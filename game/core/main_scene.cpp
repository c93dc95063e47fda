/*
 * Assembles the scene and names the start-up work. Lighting, the loading cover and the idle advert
 * go in first; the managers follow, gathered into one record that GameManager receives.
 */
#include "game/core/main_scene.h"

#include "game/art/scenery/sky.h"
#include "game/art/ui/text_styles.h"
#include "game/core/assets_manager.h"
#include "game/core/config/rc_client_setup.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/freeze_frame.h"
#include "game/core/game_manager.h"
#include "game/core/gates/connection_checker_manager.h"
#include "game/core/gates/device_based_ad_filtering.h"
#include "game/core/gates/no_touch_interstitial_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/keys/chest_room_scene.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/rate_us/android_rate_us.h"
#include "game/meta/shop/scene/shop_scene.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/screens/alert_look.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/loading_scene.h"
#include "game/screens/saga/saga_map_scene.h"
#include "game/screens/screen_canvas.h"
#include "sdk/integrations/no_touch_interstitial_controller.h"

namespace game {

using engine::Node;

namespace {

// Must run before MiniGameSystemManager::Initialize, which takes the current environment as the
// default behind every mini-game's lighting and later switches this sun's node off and on.
void AddDefaultLighting(Node& root)
{
    engine::Environment& environment = engine::Environment::Current();
    environment.Sky = art::HeavenSky();
    environment.Sun = art::AddHeavenSun(root);
}

// Designated initialisers are evaluated in the order written, so the children are added in this
// order. The level list and the mini-game host are given the same catalogue, so that the type of
// each level can be found when it starts.
Managers AddManagers(Node& root, const Catalogue& catalogue)
{
    // Comes first, since the UI, shop and connection entries below take parts of it.
    const ScreenCanvas canvas = AddScreenCanvas(root);
    return {
        .Assets = root.AddChild("AssetsManager").Add<AssetsManager>(),
        .GameData = root.AddChild("GameDataManager").Add<GameDataManager>(),
        .Levels = root.AddChild("LevelManager").Add<LevelManager>(LevelsOf(catalogue)),
        .UI = canvas.Manager,
        .MiniGameSystem =
            root.AddChild("MiniGameSystemManager").Add<MiniGameSystemManager>(catalogue, AddFreezeFrame(root)),
        .RewardedKeys = AddRewardedKeys(root),
        .RateUs = root.AddChild("RateUsManager").Add<RateUsManager>(),
        .Tutorial = root.AddChild("TutorialManager").Add<TutorialManager>(),
        .ShopMeta = AddShops(root, *canvas.Hud.ShopButtons),
        .SagaMap = AddSagaMap(root),
        .ConnectionChecker =
            root.AddChild("ConnectionCheckerManager").Add<ConnectionCheckerManager>(canvas.NoConnectionPopup),
    };
}

}  // namespace

std::vector<engine::StartupHook> StartupHooks()
{
    using enum engine::StartupPhase;
    // RegisterGameProgress can run this early, before there is a session, because the functions it
    // hands over read the session when they are called.
    return {
        {AfterCodeLoaded, art::ui::UseGameFonts},
        {AfterCodeLoaded, RegisterGameProgress},
        {BeforeSceneLoad, RCClientSetup::OnInit},
        {AfterSceneLoad, DeviceBasedAdFiltering::Init},
    };
}

void BuildMainScene(const Catalogue& catalogue)
{
    Node& root = engine::SceneRoot();
    UseGameAlertLook();
    AddDefaultLighting(root);
    AddLoadingScreen(root);
    // Works whether or not a level is loaded before it switches on, because it checks for a
    // session at that moment.
    root.AddChild("NoTouchInterstitialManager").Add<NoTouchInterstitialManager>(sdk::AddNoTouchInterstitial(root));
    // Last, since it starts the first level at once if the remote values are there already.
    const Managers managers = AddManagers(root, catalogue);
    root.AddChild("GameManager").Add<GameManager>(managers);
}

}  // namespace game
