#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/harp_master/rules/rope_controller.h"

namespace game::harp_master {

/// Pays for each rope that snaps in, and ends the level with the fourth.
class HarpMasterMinigameManager final : public MiniGameManager {
public:
    static constexpr int kSnapsToWin = 4;
    /// The trigger of the camera's animator.
    static constexpr const char* kCompleted = "Completed";
    static inline engine::Ref<HarpMasterMinigameManager> Instance;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Animator> CameraAnimator;
    std::vector<engine::Ref<RopeController>> RopeControllers;
    /// Snaps so far.
    int Score = 0;

    void AddScore();
    void PlayLevelCompleted() { CameraAnimator->SetTrigger(kCompleted); }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return true; }

private:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }
};

}  // namespace game::harp_master
