/*
 * Connects the keyboard to the mini-game's life cycle. Before activation the manager publishes
 * itself as Instance and sets up the keyboard, which puts the first key on offer; right after
 * activation the game starts by itself.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/planet_keyboard/rules/keyboard.h"

namespace game::planet_keyboard {

/// What the twins share, which is everything but their side.
class ComputerManager : public MiniGameManager {
public:
    static inline engine::Ref<ComputerManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<planet_keyboard::Keyboard> Keyboard;
    // Read once, when the keyboard is set up, to choose the planet. It is separate from
    // IsHeavenGame, which decides how Saturn pays, so the hell twin needs it set to Hell before
    // activation.
    GodsComputerType ComputerType = GodsComputerType::Heaven;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) override
    {
        Instance = *this;
        Keyboard->OnInstaller(ComputerType);
    }

    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }
};

/// The heaven twin.
class GodsComputerMinigameManager final : public ComputerManager {
public:
    bool IsHeavenGame() const override { return true; }
};

/// The hell twin.
class HellComputerMinigameManager final : public ComputerManager {
public:
    bool IsHeavenGame() const override { return false; }
};

}  // namespace game::planet_keyboard
