/*
 * Connects the shared mini-game base to the border's controller, which supplies the camera and
 * canvas and so must be set before either is asked for.
 */
#pragma once

#include "game/face/mini_game_manager.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"

namespace game::border_gate {

/// Hands the variant to the controller, which plays it. The border gate cannot be lost.
class BorderHeavenMiniGameManager : public MiniGameManager {
public:
    engine::Ref<BorderHeavenController> Controller;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Controller->Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Controller->Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    // The index is only stored here; the controller receives it in OnJustAfterMiniGameActivated,
    // once the game is active.
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;

private:
    int _levelIndex = 0;
};

}  // namespace game::border_gate
