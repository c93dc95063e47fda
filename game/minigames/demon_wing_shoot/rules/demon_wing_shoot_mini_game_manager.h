#pragma once

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"

namespace game::demon_wing_shoot {

class ArrowBehaviour;
class WingBehaviour;
class WingCannonController;
class WingShootUIHandler;
class WingSpawner;

/// Counts the wings shot down, pays for each, and wins the level at the fifth ordinary one. It cannot be lost.
class DemonWingShootMiniGameManager final : public MiniGameManager {
public:
    /// The trigger of the level-end animator.
    static constexpr const char* kLevelCompleted = "LevelCompleted";
    /// The rewarded advert of the second chance, which nothing offers yet.
    static constexpr const char* kPlacement = "WingShoot";
    static constexpr int kWingPay = 50;
    /// Scaled seconds between "no thanks" and giving up.
    static constexpr float kNoThanksDelay = 0.1f;

    /// Set when it is made; for what stands outside the scene.
    static inline engine::Ref<DemonWingShootMiniGameManager> Instance;

    engine::Ref<engine::Camera> WingShootCamera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<WingCannonController> Player;
    engine::Ref<WingSpawner> Spawner;
    engine::Ref<WingShootUIHandler> UiHandler;
    engine::Ref<engine::Animator> LevelEndAnimator;
    engine::Ref<GenericTutorialBehaviour> Tutorial;
    /// Ordinary wings to shoot down for the win.
    int MaxWingHit = 5;
    /// Misses are not counted yet, so this never ends a level.
    int MaxWingMissed = 15;

    int CurrentWingHit() const { return _currentWingHit; }
    int CurrentWingMissed() const { return _currentWingMissed; }

    /// For bindings in the scene: shoots the loaded arrow, or ends the level.
    void FireArrow() const;
    void FinishGame(bool value) { FinishMiniGame(value); }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return WingShootCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }

protected:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void InitializeMiniGame();
    void OnWingDown(bool isBonusWing);
    void OnWingMissed();
    void OnFinishTutorial();
    void EvaluateResult();

    int _currentWingHit = 0;
    int _currentWingMissed = 0;
};

}  // namespace game::demon_wing_shoot
