/*
 * Sends two spline followers off at a common speed and lets the model chase a target that the drag
 * handler moves.
 */
#include "game/minigames/shared/path_rider.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game {

void PathRider::SetOff(float speed)
{
    // A second SetOff changes the speed but must not add the drag handler twice.
    if (!std::exchange(_isMoving, true)) {
        InputHandler->DragInput.Add(this, &PathRider::ControlCharacter);
    }
    ChangeSpeed(speed);
}

void PathRider::Stop()
{
    // Must come before the flag is cleared, since ChangeSpeed ignores a rider that stands.
    ChangeSpeed(0);
    _isMoving = false;
    InputHandler->DragInput.Remove(this, &PathRider::ControlCharacter);
}

void PathRider::ChangeSpeed(float speed)
{
    if (_isMoving) {
        CharacterSplineFollower->Speed = speed;
        CameraSplineFollower->Speed = speed;
    }
}

void PathRider::OnUpdate()
{
    if (_isMoving) {
        ControlCharacterWithLerp();
    }
}

void PathRider::ControlCharacterWithLerp()
{
    // Depends on elapsed time, not on frame count: at sensitivity 10, 0.1 seconds give 1 - 2^-1,
    // half the gap.
    const float share = 1 - std::exp2(-engine::Time::Delta() * ControlLerpSensitivity);
    CharacterModel->SetPosition(engine::Lerp(CharacterModel->Position(), TargetPosWithoutLerp->Position(), share));
}

}  // namespace game
