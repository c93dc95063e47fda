#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/hand_movement_data.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/lava_pipes/rules/water_pipe_level_behaviour.h"

namespace game::lava_pipes {

/// Shows the variant's board, turns a few of its pieces out of place, and pays once every piece is back in place.
/// It cannot be lost.
class WaterPipeMinigameManager : public MiniGameManager {
public:
    static constexpr int kReward = 100;
    static constexpr float kFinishDelay = 1.5f;
    static constexpr float kTutorialDelay = 2;
    static constexpr const char* kCompletedTrigger = "LevelCompleted";

    /// The live manager, for what stands outside the scene.
    static inline engine::Ref<WaterPipeMinigameManager> Instance;

    engine::Ref<engine::Camera> WaterPipeCamera;
    engine::Ref<engine::Canvas> Canvas;
    /// One a variant; only the one being played is shown.
    std::vector<engine::Ref<WaterPipeLevelBehaviour>> WaterPipeLevels;
    /// The cauldron's, with the trigger "LevelCompleted".
    engine::Ref<engine::Animator> KazanAnimator;
    /// How many pieces each variant turns out of place; a variant beyond the list turns three.
    std::vector<int> ShuffledPipeCounts;

    engine::Ref<WaterPipeLevelBehaviour> CurrentLevel;
    int ShuffledPipeCount = 3;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return WaterPipeCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }
    bool IsMultitouchOn() const override { return true; }

    void InitializeMiniGame(int levelIndex);
    /// Whether the board is solved; the first time it is, the cauldron celebrates and the level is won.
    bool CheckIfLevelCompleted();
    void FinishGame(bool value);
    /// Shows the hand at the piece to turn, unless the player has already turned one.
    void ShowTutorial();
    /// Hides the hand for good.
    void HideTutorial();
    bool IsLevelComplete() const { return _isLevelCompleted; }
    bool IsTutorialDismissed() const { return _isTutorialShowned; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;

private:
    void PrepareTutorial();

    HandMovementData _handMovementData;
    bool _isLevelCompleted = false;
    bool _isTutorialShowned = false;
};

}  // namespace game::lava_pipes
