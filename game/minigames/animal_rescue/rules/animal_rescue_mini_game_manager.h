#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"

namespace game::animal_rescue {

class AnimalRescueLevelBehaviour;

/// Switches on the yard of the variant, lets one block slide at a time, and pays once the pig is out. It cannot be
/// lost, has no timer and offers no second chance.
class AnimalRescueMiniGameManager : public MiniGameManager {
public:
    /// The heaven money for freeing the pig.
    static constexpr int kReward = 100;
    /// From the pay to the end of the level.
    static constexpr float kFinishDelay = 0.5f;

    /// The door for what stands outside the scene, such as a scripted player; set when it is created.
    static inline engine::Ref<AnimalRescueMiniGameManager> Instance;

    engine::Ref<engine::Camera> AnimalRescueCamera;
    engine::Ref<engine::Canvas> Canvas;
    /// Every yard, each on an inactive node until it is chosen.
    std::vector<engine::Ref<AnimalRescueLevelBehaviour>> LevelsList;
    engine::Ref<AnimalRescueLevelBehaviour> CurrentLevel;
    /// No block is sliding and the pig is not yet free.
    bool IsMoveAllowed = true;

    /// Pays, and ends the level as won a moment later.
    void CompleteLevel();

    engine::Ref<engine::Camera> MiniGameCamera() const override { return AnimalRescueCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { InitializeMiniGame(miniGameLevelIndex); }
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }

private:
    void InitializeMiniGame(int levelIndex);
};

}  // namespace game::animal_rescue
