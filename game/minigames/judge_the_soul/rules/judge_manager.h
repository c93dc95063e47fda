/*
 * Passes the mini game's activation steps on to a JudgeController, which does the actual work.
 * Both twins run the same code and differ only in the answer to IsHeavenGame.
 */
#pragma once

#include "game/face/mini_game_manager.h"
#include "game/minigames/judge_the_soul/rules/judge_controller.h"

namespace game::judge_the_soul {

/// What the twins share, which is everything but their side.
class JudgeManager : public MiniGameManager {
public:
    engine::Ref<JudgeController> Controller;

    // The camera and canvas are read through Controller, so it must be set before either is asked
    // for.
    engine::Ref<engine::Camera> MiniGameCamera() const override { return Controller->Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Controller->Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    // Kept from just before activation until just after it, when Init needs it.
    int _levelIndex = 0;
};

/// The heaven twin.
class HeavenOrHellMinigameManager final : public JudgeManager {
public:
    bool IsHeavenGame() const override { return true; }
};

/// The hell twin.
class HellOrHeavenMiniGameManager final : public JudgeManager {
public:
    bool IsHeavenGame() const override { return false; }
};

}  // namespace game::judge_the_soul
