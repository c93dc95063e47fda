#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/odd_one_out/rules/pickable_object.h"

namespace game::odd_one_out {

/// Shows the belt of the variant that it is started with and readies its odd riders. The shredder pays and ends the
/// level; it cannot be lost.
class PickTheOddMiniGameManager final : public MiniGameManager {
public:
    static constexpr float kTutorialDelay = 1.5f;

    /// The live manager, from activation on: the door for what stands outside the scene.
    static inline engine::Ref<PickTheOddMiniGameManager> Instance;

    engine::Ref<engine::Camera> _camera;
    /// One belt for each variant, all switched off until one is chosen.
    std::vector<engine::Ref<engine::Node>> _levelList;
    /// The odd riders of each belt, in the order of `_levelList`.
    std::vector<std::vector<engine::Ref<PickableObject>>> _pickableObjects;
    /// Of the belt in play.
    std::vector<engine::Ref<PickableObject>> _currentPickableObject;
    engine::Ref<EasyTutorialHandler> TutorialHandler;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

private:
    void EndTutorial();
};

}  // namespace game::odd_one_out
