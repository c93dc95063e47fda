/*
 * Hosts one mini-game at a time and stands between it and the rest of the game. LevelDataLoaded
 * leads to StartMiniGame, which builds, lights and activates it; its events then go out again as
 * the host's own. A finish passes through OnFinished, a short afterglow, Dispose and
 * MiniGameFinished, while a restart can dispose of it directly. Shops, chests and the saga map
 * borrow the lighting and close the level's overlays, and OnReturnToMinigame brings both back.
 */
#include "game/core/mini_game_system_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "game/core/freeze_frame.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/levels/level_manager.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using engine::Environment;

namespace {

/// How long a finished mini-game plays on before it is frozen into a picture.
constexpr float kAfterglow = 0.5f;

// These belong to the level, so they are closed while a shop, the chests or the saga map is open,
// and reopened in this order.
constexpr OverlayTypes kLevelOverlays[] = {
    OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
    OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI};

struct RunningMiniGame {
    engine::Ref<MiniGameManager> Manager;
    bool IsHeavenGame = true;
    bool IsMultiTouchOn = true;
};

RunningMiniGame& Running()
{
    return engine::AppState<RunningMiniGame>();
}

// Names the level from the current session, so it has to be sent before the next LoadLevel
// replaces that record.
void SendLevelComplete(bool success, const sdk::Parameters& extras)
{
    sdk::Parameters parameters = LevelParameters("LevelNumber");
    parameters.Add("Success", success ? 1 : 0);
    for (const auto& [name, value] : extras) {
        parameters.Add(name, value);
    }
    sdk::QuilloxSDK::SendAnalyticEvent("GD_LevelComplete", parameters, sdk::EventOptions::WithGameProgress());
}

void Reopen(OverlayTypes overlay)
{
    if (overlay == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
        RewardedKeysManager::ReopenKeyLayer();
        return;
    }
    GameManager::UIManager().OpenOverlay(overlay);
    if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI) {
        MiniGameDescriptionOverlayUI::RestartDescription();
    } else if (overlay == OverlayTypes::TutorialHandOverlayUI) {
        TutorialManager::RestartTutorialHand();
    }
}

}  // namespace

MiniGameSystemManager::MiniGameSystemManager(Catalogue miniGames, FreezeFrame& freezeFrame)
    : _miniGamePrefabs(std::move(miniGames)), _freezeFrame(freezeFrame)
{
}

engine::Ref<MiniGameManager> MiniGameSystemManager::CurrentMiniGameManager()
{
    return Running().Manager;
}

bool MiniGameSystemManager::IsHeavenGame()
{
    return Running().IsHeavenGame;
}

bool MiniGameSystemManager::IsMultiTouchOn()
{
    return Running().IsMultiTouchOn;
}

// The lighting found here becomes the default that later changes start from, so the sky and sun
// must be in place. It must also run before the first LoadLevel, or LevelDataLoaded would go
// unheard here.
void MiniGameSystemManager::Initialize()
{
    _defaultRenderSettings = Environment::Current();
    LevelManager::LevelDataLoaded.Add(this, [this] {
        StartMiniGame(LevelManager::Session().MiniGameType, LevelManager::Session().MiniGameLevelIndex);
    });
    LevelManager::LevelRestarted.Add(this, &MiniGameSystemManager::OnLevelRestarted);
    // The picture of the last mini-game stays up until the next one has started, which covers the
    // change between them.
    LevelManager::LevelSessionStarted.Add(this, [this] { _freezeFrame->Hide(); });
    RewardedKeysManager::ChestMiniGameOpening.Add(this,
                                                  &MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable);
    RewardedKeysManager::RewardedGameClosed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
    ShopMetaManager::ShopOpened.Add(this, &MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable);
    ShopMetaManager::ShopClosed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
    SagaMapManager::SagaMapOpened.Add(this, &MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable);
    SagaMapManager::SagaMapClosed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel)
{
    const auto entry = std::ranges::find(_miniGamePrefabs, type, &MiniGameEntry::Type);
    if (entry == _miniGamePrefabs.end()) {
        throw std::out_of_range("The catalogue has no mini-game " + std::string(NameOf(type)));
    }
    // The HUD's restart reloads even a mini-game with a restart system of its own, which is then still here.
    if (Running().Manager) {
        Dispose();
    }

    MiniGameManager& miniGame = engine::InstantiateInactive(entry->Build, Node(), std::string(NameOf(type)));
    miniGame._gameType = type;
    // Has to precede the activation, as do the listeners: ActivateMiniGame can raise Started at
    // once, and OnStarted dereferences this reference.
    Running().Manager = miniGame;
    ApplyLighting(miniGame.Lighting);
    Listen(miniGame);
    sdk::QuilloxSDK::SetActiveCamera(miniGame.MiniGameCamera());
    miniGame.ActivateMiniGame(miniGameLevel);
    Running().IsHeavenGame = miniGame.IsHeavenGame();
    Running().IsMultiTouchOn = miniGame.IsMultitouchOn();
}

void MiniGameSystemManager::Listen(MiniGameManager& miniGame)
{
    const auto relayTo = [](const auto& relay) { return [&relay](auto... details) { relay.Raise(details...); }; };
    miniGame.Started.Add(this, &MiniGameSystemManager::OnStarted);
    miniGame.Scored.Add(this, relayTo(MiniGameScored));
    miniGame.SecondaryScored.Add(this, relayTo(MiniGameSecondaryScored));
    miniGame.InGameKeyCollected.Add(this, relayTo(MiniGameInGameKeyCollected));
    miniGame.Finished.Add(this, &MiniGameSystemManager::OnFinished);
    miniGame.RestartedInternally.Add(this, &MiniGameSystemManager::OnRestartedInternally);
}

// Mirrors Listen event for event. After a finish it runs twice, from OnFinished and again from
// Dispose, when nothing is left to remove.
void MiniGameSystemManager::StopListening(MiniGameManager& miniGame)
{
    miniGame.Started.RemoveAll(this);
    miniGame.Scored.RemoveAll(this);
    miniGame.SecondaryScored.RemoveAll(this);
    miniGame.InGameKeyCollected.RemoveAll(this);
    miniGame.Finished.RemoveAll(this);
    miniGame.RestartedInternally.RemoveAll(this);
}

void MiniGameSystemManager::OnStarted()
{
    const MiniGameManager& miniGame = *Running().Manager;
    MiniGameStarted.Raise(miniGame.GameType());
    if (miniGame.HideRestartButton()) {
        MiniGameStartedWithHideRestartOption.Raise();
    }
}

// With a restart system of its own the mini-game lives on and LevelManager just raises
// LevelRestarted; without one, LevelManager also loads the level again.
void MiniGameSystemManager::OnRestartedInternally()
{
    if (Running().Manager->HasOwnRestartSystem()) {
        MiniGameRestartedWithHasOwnRestartOption.Raise();
    } else {
        MiniGameRestartedWithoutOwnRestartOption.Raise();
    }
}

void MiniGameSystemManager::OnFinished(bool success, const sdk::Parameters& parameters)
{
    MiniGameManager& miniGame = *Running().Manager;
    SendLevelComplete(success, parameters);
    // From here on, gains and keys from the afterglow are no longer relayed, so the session's sums
    // stay as they are.
    StopListening(miniGame);
    _freezeFrame->AimLike(*miniGame.MiniGameCamera());

    // The type and the restart flag are copied now, because both events go out after Dispose has
    // let the mini-game go.
    const auto finish = [this, success, type = miniGame.GameType(), hidRestart = miniGame.HideRestartButton()] {
        _freezeFrame->Show();
        Dispose();
        MiniGameFinished.Raise(type, success);
        if (hidRestart) {
            MiniGameFinishedWithHideRestartOption.Raise();
        }
    };
    engine::Tween::After(Node(), kAfterglow, finish).OwnedBy(miniGame);
}

// LevelRestarted also comes when a mini-game restarts itself, and that instance has to survive.
void MiniGameSystemManager::OnLevelRestarted()
{
    // The level is loaded again within this frame, so a freeze frame would never be seen.
    if (!Running().Manager->HasOwnRestartSystem()) {
        Dispose();
    }
}

// Needs a running mini-game. Listeners go first, so that nothing raised during the deactivation is
// relayed; the reference is cleared last, so that the deactivation hooks can still find the
// mini-game through it.
void MiniGameSystemManager::Dispose()
{
    MiniGameManager& miniGame = *Running().Manager;
    StopListening(miniGame);
    sdk::QuilloxSDK::SetActiveCamera({});
    // A mini-game that fails while tidying up must not keep the next level from coming.
    engine::Guarded([&miniGame] { miniGame.DeActivateMiniGame(); });
    RestoreDefaultLighting();
    miniGame.Node().Destroy();
    Running().Manager = nullptr;
}

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(
    const ILightAndShadowSettingsOverridable& overrideable)
{
    UIManager& ui = GameManager::UIManager();
    _toBeClosedOverlaysList.clear();
    for (const OverlayTypes overlay : kLevelOverlays) {
        if (ui.IsOverlayOpen(overlay)) {
            _toBeClosedOverlaysList.push_back(overlay);
            ui.CloseOverlay(overlay);
        }
    }
    ApplyLighting(overrideable.Lighting);
}

void MiniGameSystemManager::OnReturnToMinigame()
{
    // Exchanging empties the list before the first overlay reopens, so a second return has nothing
    // to open again.
    for (const OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
        Reopen(overlay);
    }
    if (Running().Manager) {
        ApplyLighting(Running().Manager->Lighting);
    }
}

// Starts from the defaults each time, so that nothing of the previous settings lingers. Fog goes
// off before ApplyTo, which has the last word. The default sun is reached through the saved
// settings, since the current environment may by then name another.
void MiniGameSystemManager::ApplyLighting(const LightAndShadowSettings& lighting) const
{
    Environment& environment = Environment::Current();
    environment = _defaultRenderSettings;
    environment.UseFog = false;
    lighting.ApplyTo(environment);
    _defaultRenderSettings.Sun->Node().SetActive(!lighting.CustomSun);
}

// Puts back everything except the two ambient values and the shadow distance, which stay as they
// are until the next ApplyLighting. The mix is made in a copy, since assigning the defaults
// directly would lose those three.
void MiniGameSystemManager::RestoreDefaultLighting() const
{
    Environment& environment = Environment::Current();
    Environment restored = _defaultRenderSettings;
    restored.Ambient = environment.Ambient;
    restored.AmbientLight = environment.AmbientLight;
    restored.ShadowDistance = environment.ShadowDistance;
    environment = restored;
    environment.Sun->Node().SetActive(true);
}

}  // namespace game
