/*
 * Polls a runner's progress on a repeating timer and raises FinishEvent at the first check that
 * finds it beyond FinishValue.
 */
#include "game/minigames/shared/finish_position_checker.h"

#include "engine/scene/node.h"

namespace game {

void FinishPositionChecker::StartCheck()
{
    _checks.Cancel();
    _checks = engine::Tween::Repeat(Node(), CheckStartTime, CheckPeriod, [this] { Check(); });
}

void FinishPositionChecker::FinishCheck()
{
    _alreadyFinished = true;
    _checks.Cancel();
}

void FinishPositionChecker::Check()
{
    const float progress = FollowTranform ? FollowTranform->Position().z : SplineFollower->Fraction();
    if (progress > FinishValue && !_alreadyFinished) {
        // Sets the flag and stops the timer before any listener runs.
        FinishCheck();
        FinishEvent.Raise();
    }
}

}  // namespace game
