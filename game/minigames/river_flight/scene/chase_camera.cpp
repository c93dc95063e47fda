#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/river_flight/scene/pieces.h"

namespace game::river_flight {
namespace {

using namespace engine;

constexpr float kFieldOfView = 54;
/// Close enough to meet the character's eye, and then far enough to see what is coming.
constexpr art::Shot kPortrait{.Target = {0, 1.0f, 0}, .Distance = 6.6f, .Pitch = 11};
constexpr art::Shot kChase{.Target = {0, 1.7f, 0}, .Distance = 8.9f, .Pitch = 14};
constexpr float kPullBackSeconds = 1.1f;
/// The share of the character's offset that the camera goes along with, which keeps the whole box in the picture.
/// Once the flight is over it goes all the way across, but only part of the way down to a character fallen in the
/// water, and backs off: from close by down there, the tower that it hit would stand up through the HUD's title.
constexpr float kSway = 0.62f;
constexpr float kSwayDownAfter = 0.4f;
constexpr Vec3 kBackOffAfter{0, 0.4f, -5};
constexpr float kBackOffSeconds = 0.6f;
constexpr float kSwaySeconds = 0.16f;

/// Carries the camera, so that the camera's own node is free to shake.
class Boom : public Component {
public:
    explicit Boom(PlayerCharacter& character) : _character(character) {}

private:
    void OnLateUpdate() override
    {
        _pulledBack = MoveTowards(_pulledBack, _character->IsMoving() || _pulledBack > 0 ? 1.0f : 0.0f,
                                  Time::Delta() / kPullBackSeconds);
        const Vec3 sway = _character->IsMoving() ? Vec3(kSway) : Vec3(1, kSwayDownAfter, 1);
        const Vec3 offset = _character->CharacterModel->LocalPosition() * kFlightScale * sway;
        _sway = SmoothDamp(_sway, offset, _swayVelocity, kSwaySeconds, Time::Delta());

        const bool isOver = !_character->IsMoving() && _pulledBack > 0;
        _backedOff = MoveTowards(_backedOff, isOver ? 1.0f : 0.0f, Time::Delta() / kBackOffSeconds);

        const float blend = SmoothStep(0, 1, _pulledBack);
        const Pose from = kPortrait.ToPose();
        const Pose to = kChase.ToPose();
        const Vec3 backOff = kBackOffAfter * SmoothStep(0, 1, _backedOff);
        Node().SetLocalPose(
            {Lerp(from.Position, to.Position, blend) + _sway + backOff, Lerp(from.Euler, to.Euler, blend)});
    }

    Ref<PlayerCharacter> _character;
    float _pulledBack = 0;
    float _backedOff = 0;
    Vec3 _sway{0};
    Vec3 _swayVelocity{0};
};

}  // namespace

float ShareOfPictureAt(float distance)
{
    return CosDegrees(kFieldOfView / 2) / SinDegrees(kFieldOfView / 2) / 2 / distance;
}

Camera& AddChaseCamera(Node& parent, SplinePath& path, PlayerCharacter& character)
{
    Node& rig = parent.AddChild("CameraRig", {.Position = kUp * kFlightHeight});
    character.CameraSplineFollower = rig.Add<SplineFollower>();
    character.CameraSplineFollower->Path = path;

    Node& boom = rig.AddChild("Boom", kPortrait.ToPose());
    boom.Add<Boom>(character);
    auto& camera = boom.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.FarPlane = kSightDistance;
    return camera;
}

}  // namespace game::river_flight
