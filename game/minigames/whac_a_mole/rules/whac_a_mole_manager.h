#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/whac_a_mole/rules/monster_hole_manager.h"

namespace game::whac_a_mole {

/// What the twins share, which is everything but the money they pay. Ten hits win, and nothing loses.
class WhacAMoleManager : public MiniGameManager {
public:
    static constexpr int kHitsToWin = 10;
    static constexpr int kMoneyPerHit = 10;
    /// Paid once more with the last hit.
    static constexpr int kMoneyForTheWin = 10;
    /// Between the last hit and the end of the level, so that the last hit is seen to land.
    static constexpr float kFinishDelay = 0.75f;

    /// The running game, from its activation.
    static inline engine::Ref<WhacAMoleManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<MonsterHoleManager> HoleManager;
    /// The count of hits out of ten.
    engine::Ref<engine::Label> ScoreText;
    /// Filled a tenth for each hit.
    engine::Ref<engine::Image> Bar;
    bool HidesRestartButton = true;
    bool HasOwnKeys = false;
    bool RestartsItself = false;

    /// Each hit that counts, with the count so far; the last also raises Won.
    engine::Event<int> HitCounted;
    engine::Event<> Won;

    int Score = 0;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return HidesRestartButton; }
    bool HasOwnKeyCollectionImplementation() const override { return HasOwnKeys; }
    bool HasOwnRestartSystem() const override { return RestartsItself; }

    /// A hit of any hole. Ignored once the tenth has come.
    void AddScore();

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }

private:
    /// In the twin's own money.
    void Pay(int amount, FeedbackType feedback);

    bool _isGameFinished = false;
};

/// The heaven twin.
class WhacAHoleMinigameManager final : public WhacAMoleManager {
public:
    bool IsHeavenGame() const override { return true; }
};

/// The hell twin.
class WhacAMoleHellMinigameManager final : public WhacAMoleManager {
public:
    bool IsHeavenGame() const override { return false; }
};

}  // namespace game::whac_a_mole
