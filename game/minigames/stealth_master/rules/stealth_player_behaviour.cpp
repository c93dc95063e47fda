/*
 * Turns stick events into the thief's movement and mode. A press frees his body and sets him
 * walking, a drag stores one direction for the turn and one for the walk, and a release halts him
 * as stone. The fixed update then steers the body and the frame update turns the node, each
 * closing part of the gap to its target. Once InputDisabled is set, both updates and the stick
 * handlers do nothing, which leaves the node to the closing sequences.
 */
#include "game/minigames/stealth_master/rules/stealth_player_behaviour.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/stealth_master/rules/facing.h"

namespace game::stealth_master {
namespace {

using engine::Vec3;

constexpr float kNoLength = 1e-5f;
constexpr float kNoDirection = 1e-15f;
constexpr float kTurnToExitSeconds = 0.1f;
constexpr float kWalkOutSeconds = 2;

/// The angle from up to the stick's direction, about the view: negative when the stick points right.
float SignedAngleFromUp(Vec3 direction)
{
    // A centred stick has no direction to measure, so it counts as up and gives 0.
    if (glm::length(direction) < kNoDirection) {
        return 0;
    }
    // The angle itself has no sign; the cross product supplies it. A stick pointing right gives
    // 90, turned to -90 here, and OnUpdate negates it again into a yaw of 90, which faces right.
    const float angle = engine::AngleBetween(engine::kUp, direction);
    return glm::dot(glm::cross(engine::kUp, direction), engine::kForward) < 0 ? -angle : angle;
}

}  // namespace

void StealthPlayerBehaviour::Initialize()
{
    _currentMode = PlayerMode::Idle;
    Body->IsKinematic = true;
}

void StealthPlayerBehaviour::OnStart()
{
    InputManager->OnDragged.Add(this, &StealthPlayerBehaviour::OnDragged);
    InputManager->OnSelected.Add(this, &StealthPlayerBehaviour::OnSelected);
    InputManager->OnRelease.Add(this, &StealthPlayerBehaviour::OnReleased);
    // He waits facing the camera, so that his face is seen before he first sneaks.
    _currentRotDir = -engine::kUp;
}

void StealthPlayerBehaviour::OnSelected(Vec3 /*delta*/)
{
    if (InputDisabled) {
        return;
    }
    SetMode(PlayerMode::Normal);
    Body->IsKinematic = false;
}

void StealthPlayerBehaviour::OnDragged(Vec3 ratio)
{
    if (InputDisabled) {
        return;
    }
    _currentRotDir = {ratio.x, ratio.y, 0};
    // The stick's up is away from the camera.
    _targetMovDir = engine::kForward * ratio.y + engine::kRight * ratio.x;
}

void StealthPlayerBehaviour::OnReleased()
{
    if (InputDisabled) {
        return;
    }
    Halt();
    // A stone faces the camera.
    _currentRotDir = -engine::kUp;
    _targetAngle = -engine::kUp;
    SetMode(PlayerMode::Stone);
}

void StealthPlayerBehaviour::OnFixedUpdate()
{
    // A kinematic body means no finger is down, since a press frees it and Halt locks it again.
    if (InputDisabled || Body->IsKinematic) {
        return;
    }
    Body->AngularVelocity = Vec3(0);
    // The clamp keeps a long step from overshooting. At 20 a second, a step of 0.02 closes 0.4 of
    // the gap.
    _currentMovDir += (_targetMovDir - _currentMovDir) * engine::Clamp01(LerpTimeMov * engine::Time::Delta());
    const bool isStill = glm::length(_currentMovDir) <= kNoLength;
    // Normalizing discards the length, so the smoothing bends his direction but not his pace; the
    // length test above keeps a zero vector out of the division.
    Body->Velocity = isStill ? Vec3(0) : engine::Normalized(_currentMovDir) * Speed;
}

void StealthPlayerBehaviour::OnUpdate()
{
    if (InputDisabled) {
        return;
    }
    _targetAngle = {0, -SignedAngleFromUp(_currentRotDir), 0};
    const float share = engine::Clamp01(LerpTimeRot * engine::Time::Delta());
    Node().SetRotation(engine::Slerp(Node().Rotation(), engine::FromEuler(_targetAngle), share));
}

void StealthPlayerBehaviour::SetMode(PlayerMode mode)
{
    _currentMode = mode;
    if (mode == PlayerMode::Stone) {
        // Drops a walk still waiting to be played, which could otherwise pull him out of the stone
        // pose.
        PlayerAnimator->ResetTrigger("Walk");
        VibrationManager::Vibrate(HapticPreset::HeavyImpact);
        PlayerAnimator->SetTrigger("Stone");
    } else if (mode == PlayerMode::Normal) {
        PlayerAnimator->SetTrigger("Walk");
    }
}

void StealthPlayerBehaviour::Halt()
{
    _currentMovDir = Vec3(0);
    // Without this the next press would send him off along the old drag before the stick has
    // moved.
    _targetMovDir = Vec3(0);
    Body->Velocity = Vec3(0);
    Body->AngularVelocity = Vec3(0);
    Body->IsKinematic = true;
}

void StealthPlayerBehaviour::PlayBustedSequence()
{
    Halt();
    _currentMode = PlayerMode::Busted;
    InputDisabled = true;
    PlayerAnimator->SetTrigger("Busted");
}

void StealthPlayerBehaviour::PlayCompletedSequence(engine::Node& to)
{
    // Stops OnUpdate from turning him back to the stick's direction against the tween below.
    InputDisabled = true;
    Halt();
    const engine::Ref<engine::Node> exit(to);
    engine::Tween::RotateY(Node(), YawTowards(Node().Position(), to.Position()), kTurnToExitSeconds)
        .OnComplete([this, exit] {
            PlayerAnimator->SetTrigger("Walk");
            if (exit) {
                engine::Tween::Move(Node(), exit->Position(), kWalkOutSeconds);
            }
        });
}

}  // namespace game::stealth_master
