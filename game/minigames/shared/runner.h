#pragma once

#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/shared/drag_input_handler.h"

// The frame of the mini-games in which something moves ahead by itself and a finger steers it.
namespace game {

/// Runs one attempt: lays out the course, shows the tutorial and waits for the first press.
class RunnerController : public engine::Component {
public:
    engine::Ref<MiniGameManager> Manager;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<game::EasyTutorialHandler> EasyTutorialHandler;
    engine::Ref<DragInputHandler> InputHandler;

    virtual void Init(int levelIndex) = 0;
};

/// Hands the variant to its controller. A runner's own manager adds its side, and whether it can be restarted.
class RunnerManager : public MiniGameManager {
public:
    engine::Ref<RunnerController> Controller;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Controller->Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Controller->Canvas; }
    bool IsMultitouchOn() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;

private:
    int _levelIndex = 0;
};

/// Keeps a runner's camera level with an anchor that moves with the character, but not sideways with it.
class RunnerCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Node> Camera;
    engine::Ref<engine::Node> PlayerCameraTrans;
    /// Cleared for good when the run is over and the camera goes its own way.
    bool Follow = true;

protected:
    void OnLateUpdate() override;
};

/// Ties the two together, and gives the controller its canvas, its input and a tutorial that has no phases yet.
void SetUpRunner(RunnerManager& manager, RunnerController& controller, engine::Camera& camera);

/// Adds a phase to the tutorial: the hand drags there and back between two points of the anchor's space.
void AddSteeringHint(RunnerController& controller, engine::Node& anchor, engine::Vec3 from, engine::Vec3 to,
                     float seconds);

/// Makes a node notice triggers, and be noticed by them, wherever it is put.
void AddKinematicBody(engine::Node& node);

}  // namespace game
