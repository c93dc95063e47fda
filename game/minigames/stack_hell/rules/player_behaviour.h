#pragma once

#include "engine/motion/animator.h"
#include "game/minigames/shared/path_rider.h"
#include "game/minigames/stack_hell/rules/stack_behaviour.h"

namespace game::stack_hell {

class StackHellController;

/// The rider and its tower, carried down the road. Blocks gained make it faster and blocks lost slower.
class PlayerBehaviour : public PathRider {
public:
    /// The sideways move for one pixel of a drag.
    static constexpr float kOffsetPerPixel = 0.05f;

    /// Has the triggers "Fail" and "Finish".
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<stack_hell::StackBehaviour> StackBehaviour;
    /// The band that the steering keeps to.
    float ClampXMin = -1;
    float ClampXMax = 1;
    /// What each block gained adds to the speed, and each block lost takes from it.
    float SpeedUpValue = 0;
    /// A block was gained, or lost to a hazard: for the rider to show it.
    engine::Event<> Gained;
    engine::Event<> Hurt;

    void Init(StackHellController& controller, DragInputHandler& inputHandler,
              engine::SplineFollower& cameraSplineFollower, float targetSpeed);
    void Move() { SetOff(_targetSpeed); }
    /// Halts for good.
    void Stop();
    void Finish() { CharacterAnimator->SetTrigger("Finish"); }
    void Fail();
    void SpeedUp() { AddSpeed(SpeedUpValue); }
    void SpeedDown() { AddSpeed(-SpeedUpValue); }
    bool IsStopped() const { return _isStopped; }
    bool HasFailed() const { return _hasFailed; }
    float TargetSpeed() const { return _targetSpeed; }

    void OnCollictableBlockReached();
    void OnObstacleLavaReached();
    void OnObstacleBlockReached(int blockCount);
    void OnFinishBlockReached(int multiplier);
    void OnScoreReached();

private:
    void ControlCharacter(const engine::PointerEvent& pointer) override;
    void AddSpeed(float change);
    /// Answers whether the ride goes on.
    bool LoseBlock();

    engine::Ref<StackHellController> _controller;
    float _targetSpeed = 0;
    bool _isStopped = false;
    bool _hasFailed = false;
};

}  // namespace game::stack_hell
