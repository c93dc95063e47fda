/*
 * Turns stick events into a target position and eases the node towards it in each frame. Drags
 * replace the target until GlideAway unhooks the stick and sets a final one.
 */
#include "game/minigames/shared/pot_mover.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game {

using engine::Vec3;

float PotMover::Between(float min, float max, float ratio)
{
    // Maps -1..1 to 0..1 first: between 2 and 6, a ratio of 0.5 becomes 0.75 and gives 5.
    return engine::Lerp(min, max, (ratio + 1) / 2);
}

void PotMover::OnStart()
{
    // Keeps the node where it stands until the first drag, instead of drifting to the origin.
    _targetMovementPosition = Node().Position();
    InputManager->OnDrag.Add(this, [this](Vec3 ratio) { _targetMovementPosition = TargetFor(ratio); });
    InputManager->OnSelected.Add(this, [this](Vec3) { OnObjectSelected(); });
    InputManager->OnRelease.Add(this, &PotMover::OnObjectReleased);
}

void PotMover::GlideAway(Vec3 place, float smoothTime)
{
    // A later drag would otherwise overwrite the final place.
    InputManager->OnDrag.RemoveAll(this);
    InputManager->OnSelected.RemoveAll(this);
    InputManager->OnRelease.RemoveAll(this);
    _targetMovementPosition = place;
    _smoothDampTime = smoothTime;
}

void PotMover::OnUpdate()
{
    BeforeMove();
    Node().SetPosition(engine::SmoothDamp(Node().Position(), _targetMovementPosition, _velocity, _smoothDampTime,
                                          engine::Time::Delta()));
}

}  // namespace game
