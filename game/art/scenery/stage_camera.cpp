/*
 * Turns a shot, told by its target, into a pose and a camera.
 */
#include "game/art/scenery/stage_camera.h"

namespace game::art {

using namespace engine;

Pose Shot::ToPose() const
{
    const Vec3 euler(Pitch, Yaw, 0);
    // Backs away from the target against the view; unturned, that is towards -z.
    return {.Position = Target - FromEuler(euler) * kForward * Distance, .Euler = euler};
}

Camera& AddStageCamera(Node& parent, const Shot& shot)
{
    auto& camera = parent.AddChild("Camera", shot.ToPose()).Add<Camera>();
    camera.FieldOfView = shot.FieldOfView;
    return camera;
}

}  // namespace game::art
