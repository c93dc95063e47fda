#pragma once

#include "engine/motion/spline_follower.h"
#include "engine/scene/template.h"
#include "game/minigames/shared/finish_position_checker.h"
#include "game/minigames/shared/runner.h"

namespace game::stack_hell {

class PlayerBehaviour;

/// The root of one variant's blocks, hazards, gates and staircase.
class StackHellLevel : public engine::Component {
public:
    /// The followers' speed at the start.
    float PlayerSpeed = 1;
};

/// Carries the camera along the road behind the rider.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> SplineFollower;
    engine::Ref<engine::Camera> Camera;
    /// The camera's object that each step of the staircase raises, upright between the follower and the camera.
    engine::Ref<engine::Node> Lift;
};

/// Runs one ride, from the tutorial to the staircase or the fall.
class StackHellController : public RunnerController {
public:
    static inline engine::Ref<StackHellController> Instance;

    /// What a gate pays, in hell money.
    static constexpr int kGatePay = 10;
    /// The multiplier of the top step, which ends the ride with the finish animation.
    static constexpr int kTopMultiplier = 10;

    engine::Ref<stack_hell::CameraController> CameraController;
    engine::Ref<stack_hell::PlayerBehaviour> PlayerBehaviour;
    engine::Ref<game::FinishPositionChecker> FinishPositionChecker;
    std::vector<engine::Template<StackHellLevel>> Levels;

    void Init(int levelIndex) override;
    void StartTheGame();
    void OnScoreReached();
    void OnCollictableBlockReached();
    void OnObstacleReached();
    void OnLavaBlockReached();
    /// Pays for a step: its multiplier and one if the ride goes on, five times it if the ride ends there.
    void OnFinishReached(int multiplier, bool isComplete, bool isStillStand);
    /// Offers the second chance, a moment after the rider's fall.
    void Fail();
    /// Ends a ride that went past the staircase without the staircase ending it.
    void BackUpFinish() { Manager->FinishMiniGame(true); }

    engine::Ref<StackHellLevel> CurrentLevel() const { return _currentLevel; }

protected:
    void OnCreate() override { Instance = this; }

private:
    engine::Ref<StackHellLevel> _currentLevel;
};

}  // namespace game::stack_hell
