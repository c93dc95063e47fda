/*
 * Declares the manager that ties the scene to the flow of a mini-game. The garden builder fills
 * the public references and the level templates; the base class reads the camera, the canvas and
 * the flags through overrides, and the two hooks create a level and start play.
 */
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/mini_game_manager.h"

namespace game::throw_halo {

class ThrowHaloController;

/// Puts the souls of a variant on the pond, and starts the game.
class ThrowHaloMinigameManager final : public MiniGameManager {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Node> LevelParent;
    // One template for each pond layout, in the order of the layouts.
    std::vector<engine::Template<engine::Node>> LevelPrefabs;
    engine::Ref<ThrowHaloController> Controller;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    // Set just before activation and read just after it.
    engine::Ref<engine::Node> _currentLevel;
};

}  // namespace game::throw_halo
