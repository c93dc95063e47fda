#pragma once

#include <set>
#include <vector>

#include "game/face/mini_game_manager.h"
#include "game/minigames/open_the_gate/rules/level_controller.h"

namespace game::open_the_gate {

/// Plays one variant of the gate, counts the seated pieces, and pays for each; the third opens the gate and wins.
class OpenTheGateMiniGameManager : public MiniGameManager {
public:
    /// The live manager, for what stands outside the scene.
    static inline engine::Ref<OpenTheGateMiniGameManager> Instance;

    /// Seated pieces that end the level.
    static constexpr int kObjectCount = 3;

    /// The current variant's camera, once it has started.
    engine::Ref<engine::Camera> Camera;
    /// Every variant, inactive until one is chosen.
    std::vector<engine::Ref<LevelController>> LevelList;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return true; }

    LevelController& CurrentLevel() const { return *_currentLevel; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentCorrectPlacement() const { return _currentCorrectPlacement; }
    /// The camera's rotation in its rig when the level started, which every shake comes back to.
    engine::Quat DefCameraRot() const { return _defCameraRot; }

    /// Starts the chosen variant.
    void InitializeMiniGame();
    /// A piece has been seated in the slot of this id. Each slot pays once, and nothing pays after the third.
    void CorrectPlacement(int id);
    /// The gate's exit, as the third seat runs it.
    void TriggerFinishShow();

private:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
    void OnJustAfterMiniGameActivated() override { InitializeMiniGame(); }

    int _levelIndex = 0;
    int _currentLevelIndex = 0;
    engine::Ref<LevelController> _currentLevel;
    int _currentCorrectPlacement = 0;
    std::set<int> _seatedSlots;
    engine::Quat _defCameraRot{1, 0, 0, 0};
};

}  // namespace game::open_the_gate
