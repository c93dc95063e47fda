/*
 * Ties the letter game to the shared course of a level. Before activation it publishes itself as
 * Instance and notes the level index. After activation it passes the index on and only then starts
 * the game, so the variant's objects are chosen before play begins.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/pray_letters/rules/wish_maker.h"

namespace game::pray_letters {

/// Hands the variant to the wish maker, which does the rest.
class PrayLettersMinigameManager final : public MiniGameManager {
public:
    static inline engine::Ref<PrayLettersMinigameManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    // The type is qualified because the member takes the same name inside this class.
    engine::Ref<pray_letters::WishMaker> WishMaker;
    engine::Ref<EasyTutorialHandler> Tutorial;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override
    {
        Instance = *this;
        _levelIndex = miniGameLevelIndex;
    }

    void OnJustAfterMiniGameActivated() override
    {
        WishMaker->OnInstaller(_levelIndex);
        StartMiniGame();
    }

private:
    // Kept between the two callbacks, since the second is given no index.
    int _levelIndex = 0;
};

}  // namespace game::pray_letters
