#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/escape_from_hell/rules/rocks.h"
#include "game/minigames/escape_from_hell/rules/thief.h"

namespace game::escape_from_hell {

/// One variant: its thief, and its rocks in the order they are hopped to.
class LevelBehaviour : public engine::Component {
public:
    engine::Ref<ThiefBehaviour> Thief;
    std::vector<engine::Ref<RocksBehaviour>> RocksList;
};

/// Counts the hops, brings the camera after them, and decides the run. The first outcome stands.
class EscapeFromHellMiniGameManager final : public MiniGameManager {
public:
    static inline engine::Ref<EscapeFromHellMiniGameManager> Instance;

    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Template<LevelBehaviour>> LevelsList;
    engine::Ref<engine::Node> CameraContainer;
    engine::Ref<engine::Camera> EscapeFromHellCamera;
    engine::Ref<GenericTutorialBehaviour> Tutorial;

    /// Whether the thief got away.
    engine::Event<bool> Decided;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return EscapeFromHellCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }
    bool HideRestartButton() const override { return true; }

    const LevelBehaviour& CurrentLevel() const { return *_currentLevel; }
    /// The hops started so far.
    std::size_t CurrentStep() const { return _currentStep; }

    /// Counts a hop, and answers the z that it goes to.
    float BeginStep();
    void OnFlameTouched();

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    void CheckProgress(bool isLastStep);

    engine::Ref<LevelBehaviour> _currentLevel;
    engine::Ref<ThiefBehaviour> _thief;
    std::size_t _currentStep = 0;
    /// Where the camera's carrier will be when it has caught up with every hop.
    float _cameraZ = 0;
    bool _isDecided = false;
};

}  // namespace game::escape_from_hell
