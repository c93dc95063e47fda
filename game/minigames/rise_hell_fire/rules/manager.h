/*
 * Declares the link between the fire's handler and the minigame's life cycle.
 */
#pragma once

#include "game/face/mini_game_manager.h"

namespace game::rise_hell_fire {

class HellFireHandler;

/// Pays for the full thermometer, and ends the level a second later.
class RiseHellFireMinigameManager : public MiniGameManager {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    // Has to be set before activation, since the hooks and the finish use it without a check.
    engine::Ref<HellFireHandler> Fire;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

    // Comes on top of what the strokes have paid: five strokes at 20 and this make 120.
    static constexpr int kFullReward = 20;

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void OnFinish();
};

}  // namespace game::rise_hell_fire
