#include "engine/core/time.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using namespace engine;

constexpr float kFieldOfView = 50;
constexpr float kSightDistance = 95;
/// The shot keeps the rider at the same place in the picture however tall the tower is: it rises with the rider,
/// backs off a little and looks further down, so that the road ahead stays in view and the tower's foot drops out of
/// the picture's bottom.
constexpr art::Shot kLowShot{.Target = {0, 1.6f, 2.5f}, .Distance = 8.4f, .Pitch = 17};
constexpr float kBackOffPerUnit = 0.3f;
constexpr float kPitchPerUnit = 1.1f;
constexpr float kSteepestPitch = 42;
/// The share of the rider's swerve that the camera goes along with.
constexpr float kSway = 0.8f;
constexpr float kFollowSeconds = 0.25f;

/// Frames the tower whole as it grows and shrinks. The camera's own node is left free, to rise on the staircase.
class Boom : public Component {
public:
    explicit Boom(PlayerBehaviour& rider) : _rider(rider) {}

private:
    void OnLateUpdate() override
    {
        const engine::Node& seat = *_rider->StackBehaviour->ModelParent;
        const Vec3 wanted(_rider->CharacterModel->LocalPosition().x * kSway, std::max(seat.LocalPosition().y, 0.0f), 0);
        _framed = SmoothDamp(_framed, wanted, _velocity, kFollowSeconds, Time::Delta());
        art::Shot shot = kLowShot;
        shot.Target += Vec3(_framed.x, _framed.y, 0);
        shot.Distance += _framed.y * kBackOffPerUnit;
        shot.Pitch = std::min(shot.Pitch + _framed.y * kPitchPerUnit, kSteepestPitch);
        Node().SetLocalPose(shot.ToPose());
    }

    Ref<PlayerBehaviour> _rider;
    Vec3 _framed{0};
    Vec3 _velocity{0};
};

}  // namespace

CameraController& AddChaseCamera(Node& parent, SplinePath& path, PlayerBehaviour& rider)
{
    Node& rig = parent.AddChild("CameraRig");
    auto& controller = rig.Add<CameraController>();
    controller.SplineFollower = rig.Add<SplineFollower>();
    controller.SplineFollower->Path = path;
    rider.CameraSplineFollower = controller.SplineFollower;

    Node& boom = rig.AddChild("Boom", kLowShot.ToPose());
    boom.Add<Boom>(rider);
    auto& camera = boom.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.FarPlane = kSightDistance;
    controller.Camera = camera;
    return controller;
}

}  // namespace game::stack_hell
