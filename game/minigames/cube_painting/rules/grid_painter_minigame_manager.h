#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"

namespace game::cube_painting {

class CubePaintController;

/// Sets the board up, and pays and finishes once the picture is painted. It cannot be lost and has no timer.
class GridPainterMinigameManager final : public MiniGameManager {
public:
    static constexpr int kReward = 100;
    static inline engine::Ref<GridPainterMinigameManager> Instance;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<cube_painting::CubePaintController> CubePaintController;
    // What the scene says of the contract.
    bool IsRestartButtonHidden = true;
    bool IsKeyCollectionOwn = false;
    bool IsRestartSystemOwn = false;

    /// Pays the reward, after a moment.
    void Score();
    /// Ends the level as won, after a moment.
    void FinishGame();

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return IsRestartButtonHidden; }
    bool HasOwnKeyCollectionImplementation() const override { return IsKeyCollectionOwn; }
    bool HasOwnRestartSystem() const override { return IsRestartSystemOwn; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
};

}  // namespace game::cube_painting
