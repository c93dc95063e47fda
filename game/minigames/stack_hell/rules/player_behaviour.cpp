/*
 * Turns what the rider meets on the road into changes of its tower and speed, and tells the
 * controller. Blocks gained or lost go through StackBehaviour first, since its answer decides
 * whether the run goes on. Init must come before any of the other calls that use the controller.
 */
#include "game/minigames/stack_hell/rules/player_behaviour.h"

#include <algorithm>

#include "engine/ui/pointer.h"
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"

namespace game::stack_hell {

void PlayerBehaviour::Init(StackHellController& controller, DragInputHandler& inputHandler,
                           engine::SplineFollower& cameraSplineFollower, float targetSpeed)
{
    _controller = controller;
    InputHandler = inputHandler;
    CameraSplineFollower = cameraSplineFollower;
    _targetSpeed = targetSpeed;
}

void PlayerBehaviour::Stop()
{
    _isStopped = true;
    PathRider::Stop();
}

void PlayerBehaviour::Fail()
{
    _hasFailed = true;
    Stop();
    CharacterAnimator->SetTrigger("Fail");
    _controller->Fail();
}

void PlayerBehaviour::ControlCharacter(const engine::PointerEvent& pointer)
{
    // Only the target moves here. It is clamped as it is stored, so a drag past the edge is not
    // saved up and steering back answers at once.
    engine::Vec3 target = TargetPosWithoutLerp->LocalPosition();
    target.x = std::clamp(target.x + pointer.Delta.x * kOffsetPerPixel, ClampXMin, ClampXMax);
    TargetPosWithoutLerp->SetLocalPosition(target);
}

void PlayerBehaviour::AddSpeed(float change)
{
    // Once stopped, a late change must not set the rider moving again.
    if (_isStopped) {
        return;
    }
    _targetSpeed += change;
    ChangeSpeed(_targetSpeed);
}

void PlayerBehaviour::OnCollictableBlockReached()
{
    StackBehaviour->Raise();
    _controller->OnCollictableBlockReached();
    Gained.Raise();
}

bool PlayerBehaviour::LoseBlock()
{
    Hurt.Raise();
    // Lower answers true when the tower cannot take the loss; Fail then reports to the controller,
    // and the callers skip their own report.
    if (StackBehaviour->Lower()) {
        Fail();
        return false;
    }
    SpeedDown();
    return true;
}

void PlayerBehaviour::OnObstacleLavaReached()
{
    if (LoseBlock()) {
        _controller->OnLavaBlockReached();
    }
}

void PlayerBehaviour::OnObstacleBlockReached(int /*blockCount*/)
{
    if (LoseBlock()) {
        _controller->OnObstacleReached();
    }
}

void PlayerBehaviour::OnFinishBlockReached(int multiplier)
{
    // Each step costs a block. Running out on the top step still counts as a success, but the ride
    // goes on only with blocks left below the top.
    const bool isLeft = !StackBehaviour->Lower();
    const bool isTop = multiplier == StackHellController::kTopMultiplier;
    _controller->OnFinishReached(multiplier, isLeft || isTop, isLeft && !isTop);
}

void PlayerBehaviour::OnScoreReached()
{
    _controller->OnScoreReached();
}

}  // namespace game::stack_hell
