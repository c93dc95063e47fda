#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/ui/ui_types.h"
#include "game/face/mini_game_entry.h"
#include "game/face/mini_game_manager.h"

namespace game {

class FreezeFrame;

/// The host of the one running mini-game: it builds it, lights it, relays its reports and takes it away again.
class MiniGameSystemManager : public engine::Component {
public:
    static inline engine::Event<MiniGameTypes> MiniGameStarted;
    /// The finished mini-game is gone by now.
    static inline engine::Event<MiniGameTypes, bool> MiniGameFinished;
    /// These follow the two above for a mini-game that hides the restart button.
    static inline engine::Event<> MiniGameStartedWithHideRestartOption;
    static inline engine::Event<> MiniGameFinishedWithHideRestartOption;
    static inline engine::Event<> MiniGameRestartedWithoutOwnRestartOption;
    static inline engine::Event<> MiniGameRestartedWithHasOwnRestartOption;
    static inline engine::Event<int, FeedbackType> MiniGameScored;
    static inline engine::Event<int, FeedbackType> MiniGameSecondaryScored;
    static inline engine::Event<engine::Vec3, engine::Quat> MiniGameInGameKeyCollected;

    MiniGameSystemManager(Catalogue miniGames, FreezeFrame& freezeFrame);

    /// Empty between mini-games.
    static engine::Ref<MiniGameManager> CurrentMiniGameManager();
    /// Of the mini-game last activated, also when it is gone. While one is starting, still of the one before.
    static bool IsHeavenGame();
    static bool IsMultiTouchOn();

    /// Takes the scene's present lighting as the default.
    void Initialize();
    /// Throws std::out_of_range for a type that is not in the catalogue.
    void StartMiniGame(MiniGameTypes type, int miniGameLevel);

    /// Closes the level's overlays and lights the scene for a screen that covers the mini-game.
    void OnOpenLighttAndShadowSettingsOverridable(const ILightAndShadowSettingsOverridable& overrideable);
    /// Undoes that.
    void OnReturnToMinigame();

private:
    void Listen(MiniGameManager& miniGame);
    void StopListening(MiniGameManager& miniGame);
    void OnStarted();
    void OnRestartedInternally();
    void OnFinished(bool success, const sdk::Parameters& parameters);
    void OnLevelRestarted();
    void Dispose();
    void ApplyLighting(const LightAndShadowSettings& lighting) const;
    void RestoreDefaultLighting() const;

    Catalogue _miniGamePrefabs;
    engine::Ref<FreezeFrame> _freezeFrame;
    engine::Environment _defaultRenderSettings;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
};

}  // namespace game
