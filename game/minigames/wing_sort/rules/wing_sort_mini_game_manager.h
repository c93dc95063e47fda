#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"

namespace game::wing_sort {

/// Shows the table of the variant that it is started with, and pays once that table is sorted: 100 heaven money for
/// a heaven table, 100 hell money for a hell one. It cannot be lost.
class WingSortMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kReward = 100;
    static constexpr float kFinishDelay = 1;

    /// The live manager, from activation on: the door for what stands outside the scene.
    static inline engine::Ref<WingSortMiniGameManager> Instance;

    engine::Ref<engine::Camera> miniGameCamera;
    /// One table for each variant, all hidden until one is chosen.
    std::vector<engine::Ref<WingSortLevelBehaviour>> _levelsList;
    engine::Ref<WingSortLevelBehaviour> currentLevel;
    bool isHeavenGame = true;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return miniGameCamera; }
    bool IsHeavenGame() const override { return isHeavenGame; }
    bool IsMultitouchOn() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override;

    /// Starts the table afresh.
    void InitGame();
    /// Pays, and ends the level a moment later.
    void CompleteLevel();

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
};

}  // namespace game::wing_sort
