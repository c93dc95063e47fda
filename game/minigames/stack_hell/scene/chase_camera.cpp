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
constexpr art::Shot kLowShot{.Target = {0, 2.1f, 2.5f}, .Distance = 9.2f, .Pitch = 17};
constexpr float kBackOffPerUnit = 0.3f;
constexpr float kPitchPerUnit = 1.1f;
constexpr float kSteepestPitch = 42;
/// The share of the rider's swerve that the camera goes along with.
constexpr float kSway = 0.9f;
constexpr float kFollowSeconds = 0.25f;

/// Frames the rider at the top of the tower, from further off and higher up the taller the tower is. The lift above
/// the follower rises by itself on the staircase; the boom takes that rise back, so that the rider stays in view.
class Boom : public Component {
public:
    Boom(PlayerBehaviour& rider, engine::Node& lift) : _rider(rider), _lift(lift) {}

private:
    void OnLateUpdate() override
    {
        const StackBehaviour& stack = *_rider->StackBehaviour;
        const float seat = stack.ModelParent->LocalPosition().y;
        const float tower = std::max(seat - stack.StandsAt(), 0.0f);
        const Vec3 wanted(_rider->CharacterModel->LocalPosition().x * kSway, seat, tower);
        _framed = SmoothDamp(_framed, wanted, _velocity, kFollowSeconds, Time::Delta());
        art::Shot shot = kLowShot;
        shot.Target += Vec3(_framed.x, _framed.y, 0);
        shot.Distance += _framed.z * kBackOffPerUnit;
        shot.Pitch = std::min(shot.Pitch + _framed.z * kPitchPerUnit, kSteepestPitch);
        Pose pose = shot.ToPose();
        pose.Position.y -= _lift->LocalPosition().y;
        Node().SetLocalPose(pose);
    }

    Ref<PlayerBehaviour> _rider;
    Ref<engine::Node> _lift;
    /// Across, the rider's height, and the tower's.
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

    controller.Lift = rig.AddChild("Lift");
    Node& boom = controller.Lift->AddChild("Boom", kLowShot.ToPose());
    boom.Add<Boom>(rider, *controller.Lift);
    auto& camera = boom.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.FarPlane = kSightDistance;
    controller.Camera = camera;
    return controller;
}

}  // namespace game::stack_hell
